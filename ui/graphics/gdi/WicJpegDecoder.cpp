// JFIF decoding for the Windows build through the system's own codecs (the
// Windows Imaging Component): no JPEG library ships with the cross compiler,
// and the system's decoder is there on every machine the program runs on.
#include "ui/jpeg/JpegDecoder.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <new>
#include <optional>

#include <wrl/client.h>

#include "ui/graphics/gdi/WindowsApi.h"

#include <wincodec.h>

namespace ui {

namespace {

using Microsoft::WRL::ComPtr;

// COM for this thread, for as long as one decoding lasts. A thread the
// program already joined to another apartment keeps it.
class ComApartment {
 public:
  ComApartment() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
  ~ComApartment() {
    if (SUCCEEDED(result_)) CoUninitialize();
  }
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;
  bool Usable() const { return SUCCEEDED(result_) || result_ == RPC_E_CHANGED_MODE; }

 private:
  HRESULT result_;
};

// Why a step failed, as the error text carries it.
std::string Failure(const char* step, HRESULT result) {
  char text[128];
  std::snprintf(text, sizeof text, "%s (0x%08lX)", step, static_cast<unsigned long>(result));
  return text;
}

std::string TooLarge(UINT width, UINT height) {
  char text[160];
  std::snprintf(text, sizeof text,
                "%u x %u pixels is larger than the %d x %d pixels (%lld in all) allowed", width,
                height, kMaxPictureSide, kMaxPictureSide,
                static_cast<long long>(kMaxPicturePixels));
  return text;
}

struct FrameSize {
  UINT width = 0;
  UINT height = 0;
};

// The size the frame header declares, found by walking the segments before
// the first scan; nothing when the data holds no frame header there. Some
// decoders of the system take the whole picture's memory as soon as they
// read the header, so the limits are checked on our own reading first.
std::optional<FrameSize> ReadFrameSize(std::span<const std::uint8_t> data) {
  if (data.size() < 4 || data[0] != 0xFF || data[1] != 0xD8) return std::nullopt;
  std::size_t at = 2;
  while (at + 4 <= data.size()) {
    if (data[at] != 0xFF) return std::nullopt;
    const std::uint8_t marker = data[at + 1];
    if (marker == 0xFF) {  // fill byte before a marker
      ++at;
      continue;
    }
    const std::size_t length = (std::size_t{data[at + 2]} << 8) | data[at + 3];
    // Start of frame, every coding process: C0-CF less DHT (C4), JPG (C8) and DAC (CC).
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
                       marker != 0xCC;
    if (frame) {
      if (length < 7 || at + 9 > data.size()) return std::nullopt;
      return FrameSize{static_cast<UINT>((data[at + 7] << 8) | data[at + 8]),
                       static_cast<UINT>((data[at + 5] << 8) | data[at + 6])};
    }
    if (marker == 0xDA || length < 2) return std::nullopt;  // a scan before any frame
    at += 2 + length;
  }
  return std::nullopt;
}

// Whether the segments from the start run unbroken up to a whole scan header.
bool ReachesScan(std::span<const std::uint8_t> data) {
  if (data.size() < 4 || data[0] != 0xFF || data[1] != 0xD8) return false;
  std::size_t at = 2;
  while (at + 4 <= data.size()) {
    if (data[at] != 0xFF) return false;
    if (data[at + 1] == 0xFF) {
      ++at;
      continue;
    }
    const std::size_t length = (std::size_t{data[at + 2]} << 8) | data[at + 3];
    if (length < 2) return false;
    if (data[at + 1] == 0xDA) return at + 2 + length <= data.size();
    at += 2 + length;
  }
  return false;
}

bool WithinLimits(UINT width, UINT height) {
  return width <= kMaxPictureSide && height <= kMaxPictureSide &&
         static_cast<std::int64_t>(width) * height <= kMaxPicturePixels;
}

}  // namespace

// As the desktop build reads them: only headers that reach the first scan count.
std::optional<TSize> ReadJpegSize(std::span<const std::uint8_t> data) {
  const auto declared = ReadFrameSize(data);
  if (!declared || !WithinLimits(declared->width, declared->height) || !ReachesScan(data)) return std::nullopt;
  return TSize{static_cast<int>(declared->width), static_cast<int>(declared->height)};
}

namespace {

// Decodes into `result`, or returns why it could not.
std::string Decode(std::span<const std::uint8_t> data, DecodedJpeg& result) {
  if (data.size() > std::numeric_limits<DWORD>::max()) return "the data is too long";
  const auto declared = ReadFrameSize(data);
  if (declared && !WithinLimits(declared->width, declared->height))
    return TooLarge(declared->width, declared->height);
  const ComApartment apartment;
  if (!apartment.Usable()) return "COM is not available on this thread";

  ComPtr<IWICImagingFactory> factory;
  HRESULT hr = CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_PPV_ARGS(&factory));
  if (FAILED(hr)) return Failure("no imaging component", hr);
  ComPtr<IWICStream> stream;
  hr = factory->CreateStream(&stream);
  // The stream only reads the bytes, which outlive it.
  if (SUCCEEDED(hr))
    hr = stream->InitializeFromMemory(const_cast<BYTE*>(data.data()),
                                      static_cast<DWORD>(data.size()));
  if (FAILED(hr)) return Failure("no stream over the data", hr);

  // The JPEG decoder itself, not whichever decoder recognises the data: other
  // formats are refused as the desktop build refuses them.
  ComPtr<IWICBitmapDecoder> decoder;
  hr = factory->CreateDecoder(GUID_ContainerFormatJpeg, nullptr, &decoder);
  if (FAILED(hr)) return Failure("no JPEG decoder", hr);
  hr = decoder->Initialize(stream.Get(), WICDecodeMetadataCacheOnDemand);
  if (FAILED(hr)) return Failure("not a JPEG picture", hr);
  ComPtr<IWICBitmapFrameDecode> frame;
  hr = decoder->GetFrame(0, &frame);
  if (FAILED(hr)) return Failure("no picture in the data", hr);

  UINT width = 0;
  UINT height = 0;
  hr = frame->GetSize(&width, &height);
  if (FAILED(hr)) return Failure("no size", hr);
  if (!WithinLimits(width, height)) return TooLarge(width, height);
  if (width == 0 || height == 0) return "the picture is empty";

  // 32-bit BGR is B, G, R, X bytes: the layout of an opaque surface.
  ComPtr<IWICFormatConverter> converter;
  hr = factory->CreateFormatConverter(&converter);
  if (SUCCEEDED(hr))
    hr = converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGR,
                               WICBitmapDitherTypeNone, nullptr, 0.0,
                               WICBitmapPaletteTypeCustom);
  if (FAILED(hr)) return Failure("no conversion to 32-bit colour", hr);

  std::unique_ptr<graphics::Surface> bitmap;
  try {
    bitmap = graphics::CreateSurface({static_cast<int>(width), static_cast<int>(height)},
                                     graphics::PixelFormat::Opaque);
  } catch (const std::bad_alloc&) {
    return "no memory for the bitmap";
  }
  const UINT rowBytes = static_cast<UINT>(bitmap->Stride()) * 4;
  hr = converter->CopyPixels(nullptr, rowBytes, rowBytes * height,
                             reinterpret_cast<BYTE*>(bitmap->Pixels()));
  if (FAILED(hr)) return Failure("the picture data is damaged", hr);
  bitmap->PixelsChanged();
  result.bitmap = std::move(bitmap);
  return {};
}

}  // namespace

DecodedJpeg DecodeJpeg(std::span<const std::uint8_t> data) {
  DecodedJpeg result;
  if (data.empty()) {
    result.error = "The picture has no data";
    return result;
  }
  std::string failure = Decode(data, result);
  if (!failure.empty()) result.error = "The picture cannot be decoded: " + failure;
  return result;
}

bool DecodesPartsAlone() { return false; }

// The system's decoder gives the whole picture at once: it is decoded whole
// and the area copied, which checks all of the data every time.
std::string DecodeJpegInto(std::span<const std::uint8_t> data, const PixelDestination& to, bool) {
  DecodedJpeg decoded = DecodeJpeg(data);
  if (!decoded.bitmap) return decoded.error;
  const std::uint32_t* pixels = decoded.bitmap->Pixels();
  const int stride = decoded.bitmap->Stride();
  const TRect& area = to.area;
  for (int y = 0; y < area.Height(); ++y) {
    const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(area.Top + y) * stride + area.Left;
    std::copy(row, row + area.Width(), to.pixels + static_cast<std::ptrdiff_t>(y) * to.stride);
  }
  return {};
}

}  // namespace ui
