#include "TiffFile.h"

#include "ImagingError.h"
#include "Wic.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <variant>
#include <vector>

namespace platform::TiffFile {

using wic::Check;
using wic::ComPtr;

namespace {

bool Exists(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The file decoded from a copy in memory, so the file itself can be replaced while its
// frames are still being read.
class OpenFile {
public:
    explicit OpenFile(const std::wstring& path) {
        std::ifstream in(path.c_str(), std::ios::binary);
        if (!in) throw ImagingError(L"Die Datei \"" + path + L"\" wurde nicht gefunden.", kImagingFileNotFound, L"TiffFile");
        bytes_.assign(std::istreambuf_iterator<char>(in), {});
        Check(wic::Factory()->CreateStream(&stream_), L"CreateStream");
        Check(stream_->InitializeFromMemory(reinterpret_cast<BYTE*>(bytes_.data()), static_cast<DWORD>(bytes_.size())),
              L"InitializeFromMemory");
        Check(wic::Factory()->CreateDecoderFromStream(stream_.Get(), nullptr, WICDecodeMetadataCacheOnDemand, &decoder_),
              L"CreateDecoder");
        Check(decoder_->GetFrameCount(&count_), L"GetFrameCount");
    }
    int Count() const { return static_cast<int>(count_); }
    ComPtr<IWICBitmapSource> Frame(int page) const {
        if (page < 1 || page > Count()) throw ImagingError(L"Ungültige Seitennummer.", kImagingBadPage, L"TiffFile");
        ComPtr<IWICBitmapFrameDecode> frame;
        Check(decoder_->GetFrame(static_cast<UINT>(page - 1), &frame), L"GetFrame");
        return frame;
    }

private:
    std::vector<char> bytes_;
    ComPtr<IWICStream> stream_;
    ComPtr<IWICBitmapDecoder> decoder_;
    UINT count_ = 0;
};

void WriteFrame(IWICBitmapEncoder* encoder, IWICBitmapSource* source) {
    WICPixelFormatGUID format{};
    Check(source->GetPixelFormat(&format), L"GetPixelFormat");
    const bool bilevel = format == GUID_WICPixelFormatBlackWhite;
    ComPtr<IWICBitmapFrameEncode> frame;
    ComPtr<IPropertyBag2> options;
    Check(encoder->CreateNewFrame(&frame, &options), L"CreateNewFrame");
    PROPBAG2 option{};
    option.pstrName = const_cast<LPOLESTR>(L"TiffCompressionMethod");
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_UI1;
    value.bVal = static_cast<BYTE>(bilevel ? WICTiffCompressionCCITT4 : WICTiffCompressionLZW);
    options->Write(1, &option, &value);
    Check(frame->Initialize(options.Get()), L"FrameInitialize");
    UINT w = 0, h = 0;
    Check(source->GetSize(&w, &h), L"GetSize");
    Check(frame->SetSize(w, h), L"SetSize");
    double dpiX = 0, dpiY = 0;
    source->GetResolution(&dpiX, &dpiY);
    if (dpiX > 0 && dpiY > 0) frame->SetResolution(dpiX, dpiY);
    WICPixelFormatGUID wanted = bilevel ? GUID_WICPixelFormatBlackWhite : GUID_WICPixelFormat24bppBGR;
    Check(frame->SetPixelFormat(&wanted), L"SetPixelFormat");
    ComPtr<IWICBitmapSource> pixels = source;
    if (wanted != format) {
        ComPtr<IWICBitmapSource> converted;
        Check(WICConvertBitmapSource(wanted, source, &converted), L"WICConvertBitmapSource");
        pixels = converted;
    }
    Check(frame->WriteSource(pixels.Get(), nullptr), L"WriteSource");
    Check(frame->Commit(), L"FrameCommit");
}

// Writes the frames into a new file beside the target, then puts it in the target's place.
void WriteFrames(const std::wstring& path, const std::vector<ComPtr<IWICBitmapSource>>& frames) {
    const std::wstring temporary = path + L".neu";
    {
        ComPtr<IWICStream> stream;
        Check(wic::Factory()->CreateStream(&stream), L"CreateStream");
        Check(stream->InitializeFromFilename(temporary.c_str(), GENERIC_WRITE), L"TiffFile");
        ComPtr<IWICBitmapEncoder> encoder;
        Check(wic::Factory()->CreateEncoder(GUID_ContainerFormatTiff, nullptr, &encoder), L"CreateEncoder");
        try {
            Check(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache), L"EncoderInitialize");
            for (const auto& frame : frames) WriteFrame(encoder.Get(), frame.Get());
            Check(encoder->Commit(), L"EncoderCommit");
        } catch (...) {
            encoder.Reset();
            stream.Reset();
            DeleteFileW(temporary.c_str());
            throw;
        }
    }
    if (!MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = GetLastError();
        DeleteFileW(temporary.c_str());
        Check(HRESULT_FROM_WIN32(error), L"TiffFile");
    }
}

std::vector<ComPtr<IWICBitmapSource>> AllFrames(const OpenFile& file) {
    std::vector<ComPtr<IWICBitmapSource>> frames;
    for (int page = 1; page <= file.Count(); ++page) frames.push_back(file.Frame(page));
    return frames;
}

}  // namespace

int PageCount(const std::wstring& path) {
    if (!Exists(path)) return 0;
    return OpenFile(path).Count();
}

ImagePage ReadPage(const std::wstring& path, int page) {
    OpenFile file(path);
    return wic::ToPage(file.Frame(page).Get());
}

void WriteSinglePage(const std::wstring& path, const ImagePage& page) {
    WriteFrames(path, {wic::ToBitmap(page)});
}

void AppendPage(const std::wstring& path, const ImagePage& page) {
    ReplacePage(path, PageCount(path) + 1, page);
}

void ReplacePage(const std::wstring& path, int page, const ImagePage& replacement) {
    if (page < 1) throw ImagingError(L"Ungültige Seitennummer.", kImagingBadPage, L"TiffFile");
    std::vector<ComPtr<IWICBitmapSource>> frames;
    std::unique_ptr<OpenFile> file;
    if (Exists(path)) {
        file = std::make_unique<OpenFile>(path);
        frames = AllFrames(*file);
    }
    auto bitmap = wic::ToBitmap(replacement);
    if (page <= static_cast<int>(frames.size()))
        frames[page - 1] = bitmap;
    else
        frames.push_back(bitmap);
    WriteFrames(path, frames);
}

void DeletePages(const std::wstring& path, int page, int count) {
    OpenFile file(path);
    if (page < 1 || count < 1 || page + count - 1 > file.Count())
        throw ImagingError(L"Ungültige Seitennummer.", kImagingBadPage, L"TiffFile");
    auto frames = AllFrames(file);
    frames.erase(frames.begin() + (page - 1), frames.begin() + (page - 1 + count));
    if (frames.empty()) {
        if (!DeleteFileW(path.c_str())) Check(HRESULT_FROM_WIN32(GetLastError()), L"TiffFile");
        return;
    }
    WriteFrames(path, frames);
}

void CopyPages(const std::wstring& from, const std::wstring& to) {
    OpenFile file(from);
    WriteFrames(to, AllFrames(file));
}

}  // namespace platform::TiffFile
