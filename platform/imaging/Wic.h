#pragma once
// The imaging codecs' factory and the conversions between their bitmaps and ImagePage.
#include "platform/imaging/ImagePage.h"

#include <windows.h>
#include <wincodec.h>
#include <wrl/client.h>

#include <string>

namespace platform::wic {

using Microsoft::WRL::ComPtr;

IWICImagingFactory* Factory();
// Raises ImagingError (with the HRESULT as number) when hr failed.
void Check(HRESULT hr, const wchar_t* source);
// A bitmap over a copy of the page's pixels, with its resolution.
ComPtr<IWICBitmapSource> ToBitmap(const ImagePage& page);
// The frame's pixels as a page: bilevel frames stay bilevel, all others become colour.
ImagePage ToPage(IWICBitmapSource* source);

}  // namespace platform::wic
