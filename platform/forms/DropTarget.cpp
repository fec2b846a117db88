#include "platform/forms/DropTarget.h"

#include <ole2.h>
#include <shellapi.h>

namespace platform {
namespace {

class FileDropTarget final : public IDropTarget {
public:
    explicit FileDropTarget(DropHandler handler) : handler_(std::move(handler)) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
        if (riid == IID_IUnknown || riid == IID_IDropTarget) {
            *out = static_cast<IDropTarget*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG n = --refs_;
        if (n == 0) delete this;
        return n;
    }
    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD, POINTL, DWORD* effect) override {
        FORMATETC fmt{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
        accept_ = data && data->QueryGetData(&fmt) == S_OK;
        *effect = accept_ ? DROPEFFECT_COPY : DROPEFFECT_NONE;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL, DWORD* effect) override {
        *effect = accept_ ? DROPEFFECT_COPY : DROPEFFECT_NONE;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DragLeave() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD, POINTL, DWORD* effect) override {
        *effect = DROPEFFECT_NONE;
        FORMATETC fmt{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
        STGMEDIUM medium{};
        if (!data || data->GetData(&fmt, &medium) != S_OK) return S_OK;
        std::vector<std::wstring> files;
        if (auto drop = static_cast<HDROP>(GlobalLock(medium.hGlobal))) {
            files = DroppedFiles(drop);
            GlobalUnlock(medium.hGlobal);
        }
        ReleaseStgMedium(&medium);
        *effect = DROPEFFECT_COPY;
        handler_(files);
        return S_OK;
    }

private:
    DropHandler handler_;
    ULONG refs_ = 1;
    bool accept_ = false;
};

}  // namespace

std::vector<std::wstring> DroppedFiles(HDROP drop) {
    std::vector<std::wstring> files;
    const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        const UINT length = DragQueryFileW(drop, i, nullptr, 0);
        std::wstring file(length + 1, L'\0');
        DragQueryFileW(drop, i, file.data(), length + 1);
        file.resize(length);
        files.push_back(std::move(file));
    }
    return files;
}

void RegisterDropTarget(HWND hwnd, DropHandler handler) {
    auto* target = new FileDropTarget(std::move(handler));
    RegisterDragDrop(hwnd, target);  // OLE keeps its own reference until RevokeDragDrop
    target->Release();
}

}  // namespace platform
