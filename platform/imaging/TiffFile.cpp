#include "platform/imaging/TiffFile.h"

#include "platform/files/FileError.h"
#include "platform/imaging/ImagingError.h"
#include "platform/imaging/TiffChain.h"
#include "platform/imaging/Wic.h"
#include "platform/files/SafeFile.h"
#include "platform/texts/Texts.h"

#include <memory>
#include <optional>
#include <algorithm>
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

// The file opened for reading or writing at offsets; meanwhile others may only read it.
class FileHandle {
public:
    FileHandle(const std::wstring& path, DWORD access)
        : handle_(CreateFileW(path.c_str(), access, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr)) {}
    ~FileHandle() {
        if (Valid()) CloseHandle(handle_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return handle_; }
    std::uint64_t Size() const {
        LARGE_INTEGER size{};
        return GetFileSizeEx(handle_, &size) ? static_cast<std::uint64_t>(size.QuadPart) : 0;
    }
    bool ReadAt(std::uint64_t offset, void* buffer, DWORD size) const {
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(offset);
        at.OffsetHigh = static_cast<DWORD>(offset >> 32);
        DWORD done = 0;
        return ReadFile(handle_, buffer, size, &done, &at) && done == size;
    }
    bool CutTo(std::uint64_t size) const {
        LARGE_INTEGER at{};
        at.QuadPart = static_cast<LONGLONG>(size);
        return SetFilePointerEx(handle_, at, nullptr, FILE_BEGIN) && SetEndOfFile(handle_) && FlushFileBuffers(handle_);
    }
    bool WriteAt(std::uint64_t offset, const void* buffer, DWORD size) const {
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(offset);
        at.OffsetHigh = static_cast<DWORD>(offset >> 32);
        DWORD done = 0;
        return WriteFile(handle_, buffer, size, &done, &at) && done == size;
    }

private:
    HANDLE handle_;
};

// Why, where the system names it.
std::wstring CauseOf(DWORD error, const std::wstring& path) {
    return error == ERROR_SUCCESS ? std::wstring() : DescribeFileError(error, path);
}

ImagingError ReadError(const std::wstring& path, DWORD error) {
    return ImagingError(CannotReadText(path, CauseOf(error, path)), kImagingReadFailed, L"TiffFile");
}

// The error of a write that failed, naming a full disk when that is the cause: a write that
// falls short on a full disk may report no error at all, so the free space decides too.
ImagingError WriteError(const std::wstring& path, DWORD error, std::uint64_t needed) {
    const auto slash = path.find_last_of(L"\\/");
    const std::wstring folder = slash == std::wstring::npos ? std::wstring(L".\\") : path.substr(0, slash + 1);
    ULARGE_INTEGER available{};
    const bool full =
        error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL ||
        (GetDiskFreeSpaceExW(folder.c_str(), &available, nullptr, nullptr) && available.QuadPart < needed);
    return ImagingError(CannotWriteText(path, CauseOf(full ? ERROR_DISK_FULL : error, path)),
                        full ? kImagingDiskFull : kImagingWriteFailed, L"TiffFile");
}

// The file decoded from a copy in memory, so the file itself can be replaced while its
// frames are still being read.
class OpenFile {
public:
    // Decoded from a copy in memory when the file is to be replaced, else from the file itself
    // (only the pages asked for are read).
    enum Source { InMemory, InPlace };
    OpenFile(const std::wstring& path, Source source) {
        if (!Exists(path)) throw ImagingError(FileNotFoundText(path), kImagingFileNotFound, L"TiffFile");
        Check(wic::Factory()->CreateStream(&stream_), L"CreateStream");
        if (source == InMemory) {
            ReadAll(path);
            Check(stream_->InitializeFromMemory(reinterpret_cast<BYTE*>(bytes_.data()),
                                                static_cast<DWORD>(bytes_.size())),
                  L"TiffFile");
        } else {
            const HRESULT opened = stream_->InitializeFromFilename(path.c_str(), GENERIC_READ);
            if (FAILED(opened) && HRESULT_FACILITY(opened) == FACILITY_WIN32)
                throw ReadError(path, HRESULT_CODE(opened));
            Check(opened, L"TiffFile");
        }
        Check(
            wic::Factory()->CreateDecoderFromStream(stream_.Get(), nullptr, WICDecodeMetadataCacheOnDemand, &decoder_),
            L"CreateDecoder");
        Check(decoder_->GetFrameCount(&count_), L"GetFrameCount");
    }
    int Count() const { return static_cast<int>(count_); }
    ComPtr<IWICBitmapSource> Frame(int page) const {
        if (page < 1 || page > Count()) throw ImagingError(kBadPageNumber, kImagingBadPage, L"TiffFile");
        ComPtr<IWICBitmapFrameDecode> frame;
        Check(decoder_->GetFrame(static_cast<UINT>(page - 1), &frame), L"GetFrame");
        return frame;
    }

private:
    void ReadAll(const std::wstring& path) {
        FileHandle file(path, GENERIC_READ);
        if (!file.Valid()) throw ReadError(path, GetLastError());
        const std::uint64_t size = file.Size();
        if (size > MAXDWORD) throw ReadError(path, ERROR_FILE_TOO_LARGE);
        bytes_.resize(static_cast<size_t>(size));
        SetLastError(ERROR_SUCCESS);
        if (size > 0 && !file.ReadAt(0, bytes_.data(), static_cast<DWORD>(size))) throw ReadError(path, GetLastError());
    }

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

void EncodeFrames(IStream* stream, const std::vector<ComPtr<IWICBitmapSource>>& frames) {
    ComPtr<IWICBitmapEncoder> encoder;
    Check(wic::Factory()->CreateEncoder(GUID_ContainerFormatTiff, nullptr, &encoder), L"CreateEncoder");
    Check(encoder->Initialize(stream, WICBitmapEncoderNoCache), L"EncoderInitialize");
    for (const auto& frame : frames) WriteFrame(encoder.Get(), frame.Get());
    Check(encoder->Commit(), L"EncoderCommit");
}

// The frames as a TIFF file in memory: the encoder does not report a write that falls short,
// so it never writes to a disk itself.
std::string EncodeToMemory(const std::vector<ComPtr<IWICBitmapSource>>& frames) {
    ComPtr<IStream> stream;
    Check(CreateStreamOnHGlobal(nullptr, TRUE, &stream), L"CreateStreamOnHGlobal");
    EncodeFrames(stream.Get(), frames);
    STATSTG stat{};
    Check(stream->Stat(&stat, STATFLAG_NONAME), L"TiffFile");
    std::string bytes(static_cast<size_t>(stat.cbSize.QuadPart), '\0');
    LARGE_INTEGER start{};
    Check(stream->Seek(start, STREAM_SEEK_SET, nullptr), L"TiffFile");
    ULONG read = 0;
    Check(stream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read), L"TiffFile");
    if (read != bytes.size()) Check(E_FAIL, L"TiffFile");
    return bytes;
}

// The file holds these bytes afterwards, or the old ones when anything fails.
void StoreFile(const std::wstring& path, const std::string& bytes) {
    SetLastError(ERROR_SUCCESS);
    if (!WriteFileSafely(path, bytes)) throw WriteError(path, GetLastError(), bytes.size());
}

void WriteFrames(const std::wstring& path, const std::vector<ComPtr<IWICBitmapSource>>& frames) {
    StoreFile(path, EncodeToMemory(frames));
}

std::vector<ComPtr<IWICBitmapSource>> AllFrames(const OpenFile& file) {
    std::vector<ComPtr<IWICBitmapSource>> frames;
    for (int page = 1; page <= file.Count(); ++page) frames.push_back(file.Frame(page));
    return frames;
}

bool ReadFromHandle(void* context, std::uint64_t offset, void* buffer, std::uint32_t size) {
    return static_cast<const FileHandle*>(context)->ReadAt(offset, buffer, size);
}

std::optional<tiffchain::Chain> ChainOf(const std::wstring& path) {
    FileHandle file(path, GENERIC_READ);
    if (!file.Valid()) return std::nullopt;
    return tiffchain::ReadChain(&ReadFromHandle, &file, file.Size());
}

// The page as a TIFF file of its own, in memory.
std::vector<std::uint8_t> EncodeSinglePage(const ImagePage& page) {
    const std::string bytes = EncodeToMemory({wic::ToBitmap(page)});
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

// Writes the page behind the file's end, then links the last page to it: until that last
// small write the file holds its old pages only. The number of the page added; nothing when
// the file's layout does not allow it.
std::optional<int> AppendInPlace(const std::wstring& path, const std::vector<std::uint8_t>& single) {
    // Refused as the safe replacement refuses it, whatever opening it for writing would allow.
    if (GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_READONLY) throw WriteError(path, ERROR_FILE_READ_ONLY, 0);
    FileHandle file(path, GENERIC_READ | GENERIC_WRITE);
    if (!file.Valid()) throw WriteError(path, GetLastError(), 0);
    const auto chain = tiffchain::ReadChain(&ReadFromHandle, &file, file.Size());
    if (!chain || !chain->littleEndian || chain->directories.empty()) return std::nullopt;
    const std::uint64_t at = (file.Size() + 1) & ~std::uint64_t{1};  // directories start on a word
    std::uint32_t directory = 0;
    const auto moved =
        tiffchain::Relocate(single, static_cast<std::uint32_t>(std::min<std::uint64_t>(at, 0xFFFFFFFF)), directory);
    if (!moved || at > 0xFFFFFFFF) return std::nullopt;
    const std::uint8_t link[4] = {static_cast<std::uint8_t>(directory), static_cast<std::uint8_t>(directory >> 8),
                                  static_cast<std::uint8_t>(directory >> 16),
                                  static_cast<std::uint8_t>(directory >> 24)};
    const std::uint64_t oldSize = file.Size();
    SetLastError(ERROR_SUCCESS);
    if (!file.WriteAt(at, moved->data(), static_cast<DWORD>(moved->size())) || !FlushFileBuffers(file.Get()) ||
        !file.WriteAt(chain->lastLink, link, 4) || !FlushFileBuffers(file.Get())) {
        // Whatever was written goes again: the file is as it was, its last page unlinked.
        const DWORD error = GetLastError();
        const std::uint8_t none[4] = {};
        file.WriteAt(chain->lastLink, none, 4);
        file.CutTo(oldSize);
        throw WriteError(path, error, at - oldSize + moved->size());
    }
    return static_cast<int>(chain->directories.size()) + 1;
}

}  // namespace

int PageCount(const std::wstring& path) {
    if (!Exists(path)) return 0;
    if (auto chain = ChainOf(path)) return static_cast<int>(chain->directories.size());
    return OpenFile(path, OpenFile::InPlace).Count();
}

ImagePage ReadPage(const std::wstring& path, int page) { return PageReader(path).Read(page); }

struct PageReader::Open {
    OpenFile file;
};

PageReader::PageReader(const std::wstring& path) : open_(new Open{OpenFile(path, OpenFile::InPlace)}) {}
PageReader::~PageReader() = default;
int PageReader::Count() const { return open_->file.Count(); }
ImagePage PageReader::Read(int page) const { return wic::ToPage(open_->file.Frame(page).Get()); }

struct PageStamps::Open {
    FileHandle file;
    std::optional<tiffchain::Chain> chain;
};

PageStamps::PageStamps(const std::wstring& path) : open_(new Open{FileHandle(path, GENERIC_READ), std::nullopt}) {
    if (open_->file.Valid()) open_->chain = tiffchain::ReadChain(&ReadFromHandle, &open_->file, open_->file.Size());
}
PageStamps::~PageStamps() = default;

std::optional<std::uint64_t> PageStamps::Of(int page) const {
    const auto& chain = open_->chain;
    if (!chain || page < 1 || page > static_cast<int>(chain->directories.size())) return std::nullopt;
    return tiffchain::PageFingerprint(&ReadFromHandle, &open_->file, open_->file.Size(), chain->littleEndian,
                                      chain->directories[static_cast<size_t>(page - 1)]);
}

void WriteSinglePage(const std::wstring& path, const ImagePage& page) { WriteFrames(path, {wic::ToBitmap(page)}); }

int AppendPage(const std::wstring& path, const ImagePage& page) {
    if (!Exists(path)) {
        WriteSinglePage(path, page);
        return 1;
    }
    // Behind the last page without touching the others; a file that cannot take a page this
    // way is written anew.
    if (const auto added = AppendInPlace(path, EncodeSinglePage(page))) return *added;
    const int added = PageCount(path) + 1;
    ReplacePage(path, added, page);
    return added;
}

void ReplacePage(const std::wstring& path, int page, const ImagePage& replacement) {
    if (page < 1) throw ImagingError(kBadPageNumber, kImagingBadPage, L"TiffFile");
    std::vector<ComPtr<IWICBitmapSource>> frames;
    std::unique_ptr<OpenFile> file;
    if (Exists(path)) {
        file = std::make_unique<OpenFile>(path, OpenFile::InMemory);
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
    OpenFile file(path, OpenFile::InMemory);
    if (page < 1 || count < 1 || page + count - 1 > file.Count())
        throw ImagingError(kBadPageNumber, kImagingBadPage, L"TiffFile");
    auto frames = AllFrames(file);
    frames.erase(frames.begin() + (page - 1), frames.begin() + (page - 1 + count));
    if (frames.empty()) {
        if (!DeleteFileW(path.c_str())) Check(HRESULT_FROM_WIN32(GetLastError()), L"TiffFile");
        return;
    }
    WriteFrames(path, frames);
}

void CopyPages(const std::wstring& from, const std::wstring& to) {
    OpenFile file(from, OpenFile::InMemory);
    WriteFrames(to, AllFrames(file));
}

}  // namespace platform::TiffFile
