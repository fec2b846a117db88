#include "platform/imaging/Wic.h"

#include "platform/files/FileError.h"
#include "platform/imaging/ImagingError.h"
#include "platform/texts/Texts.h"

#include <algorithm>
#include <cwchar>

namespace platform::wic {

IWICImagingFactory* Factory() {
    // One factory per thread that asks; the windows and their files live on one thread.
    thread_local ComPtr<IWICImagingFactory> factory;
    if (!factory) {
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        Check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory)),
              L"ImagingFactory");
    }
    return factory.Get();
}

void Check(HRESULT hr, const wchar_t* source) {
    if (SUCCEEDED(hr)) return;
    // A file the codecs cannot reach is described by its cause; the codecs' own codes have no
    // text of the system's.
    std::wstring description = HRESULT_FACILITY(hr) == FACILITY_WIN32 ? DescribeFileError(HRESULT_CODE(hr))
                                                                      : SystemErrorText(static_cast<unsigned long>(hr));
    if (description.empty()) description = kImagingFailed;
    throw ImagingError(description, static_cast<long>(hr), source);
}

ComPtr<IWICBitmapSource> ToBitmap(const ImagePage& page) {
    if (page.Empty()) throw ImagingError(kEmptyPage, kImagingBadPage, L"ImagePage");
    ComPtr<IWICBitmap> bitmap;
    WICPixelFormatGUID format = page.Bilevel() ? GUID_WICPixelFormatBlackWhite : GUID_WICPixelFormat32bppBGR;
    Check(Factory()->CreateBitmapFromMemory(page.width, page.height, format, page.Stride(),
                                            static_cast<UINT>(page.bits.size()), const_cast<BYTE*>(page.bits.data()),
                                            &bitmap),
          L"CreateBitmapFromMemory");
    bitmap->SetResolution(page.dpiX, page.dpiY);
    return bitmap;
}

static ImagePage Copy(IWICBitmapSource* source, bool bilevel, double dpiX, double dpiY) {
    ImagePage page;
    UINT w = 0, h = 0;
    Check(source->GetSize(&w, &h), L"GetSize");
    page.width = static_cast<int>(w);
    page.height = static_cast<int>(h);
    page.bitsPerPixel = bilevel ? 1 : 32;
    page.dpiX = dpiX > 0 ? dpiX : 96;
    page.dpiY = dpiY > 0 ? dpiY : 96;
    page.bits.resize(static_cast<size_t>(page.Stride()) * page.height);
    ComPtr<IWICBitmapSource> pixels = source;
    if (!bilevel) {
        ComPtr<IWICBitmapSource> converted;
        Check(WICConvertBitmapSource(GUID_WICPixelFormat32bppBGR, source, &converted), L"WICConvertBitmapSource");
        pixels = converted;
    }
    Check(pixels->CopyPixels(nullptr, page.Stride(), static_cast<UINT>(page.bits.size()), page.bits.data()),
          L"CopyPixels");
    return page;
}

static bool IsBilevel(IWICBitmapSource* source) {
    WICPixelFormatGUID format{};
    return SUCCEEDED(source->GetPixelFormat(&format)) && format == GUID_WICPixelFormatBlackWhite;
}

ImagePage ToPage(IWICBitmapSource* source) {
    double dpiX = 0, dpiY = 0;
    source->GetResolution(&dpiX, &dpiY);
    return Copy(source, IsBilevel(source), dpiX, dpiY);
}

}  // namespace platform::wic
