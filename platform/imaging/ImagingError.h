#pragma once
// The error every imaging member raises: a description, a number and the member that failed,
// so a caller can report all three.
#include "platform/forms/Runtime.h"

#include <stdexcept>
#include <string>

namespace platform {

class ImagingError : public std::runtime_error {
public:
    ImagingError(std::wstring description, long number, std::wstring source)
        : std::runtime_error(ErrorText(description)),
          description_(std::move(description)),
          number_(number),
          source_(std::move(source)) {}
    const std::wstring& Description() const { return description_; }
    long Number() const { return number_; }
    const std::wstring& Source() const { return source_; }

private:
    std::wstring description_;
    long number_;
    std::wstring source_;
};

// Error numbers of the imaging layer (the platform's own HRESULT or TWAIN codes come on top).
enum ImagingErrorNumber : long {
    kImagingFileNotFound = 53,
    kImagingDiskFull = 61,
    kImagingReadFailed = 70,
    kImagingWriteFailed = 75,
    kImagingBadPage = 380,
    kImagingNoScanner = 1001,
    kImagingScannerFailed = 1002,
    kImagingScanBusy = 1003,
    kImagingPrintFailed = 1010,
    kImagingCodecFailed = 1020,
};

}  // namespace platform
