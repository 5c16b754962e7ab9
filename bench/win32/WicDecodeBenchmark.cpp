// What decoding the enterprise background costs through the system's imaging
// component, and how much of it is setting up rather than decoding. Four ways,
// taken in turn within each round so that a busy machine weighs on all alike:
//   - DecodeJpeg, as the program decodes;
//   - a thread's apartment started, a factory made, the picture decoded, all
//     undone again: what every call cost when nothing was kept;
//   - the apartment and the factory alone, started and undone;
//   - the decode alone, on a thread that keeps its apartment and factory.
// Medians over the rounds, and ratios to the call that keeps nothing.
//   wine wic_decode_benchmark.exe [ROUNDS]
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "resources/Resources.h"
#include "ui/jpeg/JpegDecoder.h"

// After the widget layer's headers: <windows.h> defines macros over some of their names.
#include <windows.h>

#include <wincodec.h>

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

void Require(bool done, const char* what) {
  if (done) return;
  std::fprintf(stderr, "failed: %s\n", what);
  std::exit(1);
}

double Time(const std::function<void()>& job) {
  const auto start = std::chrono::steady_clock::now();
  job();
  return Milliseconds(std::chrono::steady_clock::now() - start).count();
}

// Runs jobs one at a time on a thread of its own, so that what a job leaves
// on its thread (an apartment, a factory) stays apart from the other jobs.
class Worker {
 public:
  Worker() : thread_([this] { Serve(); }) {}
  ~Worker() {
    Run(nullptr);
    thread_.join();
  }
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  // Runs `job` there (nullptr ends the thread) and returns how long it took.
  double Run(std::function<void()> job) {
    std::unique_lock lock(mutex_);
    job_ = std::move(job);
    pending_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return !pending_; });
    return took_;
  }

 private:
  void Serve() {
    for (;;) {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return pending_; });
      if (!job_) {
        pending_ = false;
        changed_.notify_all();
        return;
      }
      took_ = Time(job_);
      pending_ = false;
      changed_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::function<void()> job_;
  bool pending_ = false;
  double took_ = 0;
  std::thread thread_;
};

IWICImagingFactory* MakeFactory() {
  IWICImagingFactory* factory = nullptr;
  Require(SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                     IID_PPV_ARGS(&factory))),
          "imaging factory");
  return factory;
}

// The picture into 32-bit pixels, as the program's decoder takes it.
void DecodeWith(IWICImagingFactory& factory, std::span<const std::uint8_t> data) {
  IWICStream* stream = nullptr;
  IWICBitmapDecoder* decoder = nullptr;
  IWICBitmapFrameDecode* frame = nullptr;
  IWICFormatConverter* converter = nullptr;
  UINT width = 0;
  UINT height = 0;
  bool done = SUCCEEDED(factory.CreateStream(&stream)) &&
              SUCCEEDED(stream->InitializeFromMemory(const_cast<BYTE*>(data.data()),
                                                     static_cast<DWORD>(data.size()))) &&
              SUCCEEDED(factory.CreateDecoder(GUID_ContainerFormatJpeg, nullptr, &decoder)) &&
              SUCCEEDED(decoder->Initialize(stream, WICDecodeMetadataCacheOnDemand)) &&
              SUCCEEDED(decoder->GetFrame(0, &frame)) && SUCCEEDED(frame->GetSize(&width, &height)) &&
              SUCCEEDED(factory.CreateFormatConverter(&converter)) &&
              SUCCEEDED(converter->Initialize(frame, GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone,
                                              nullptr, 0.0, WICBitmapPaletteTypeCustom));
  std::vector<BYTE> pixels(std::size_t{width} * height * 4);
  done = done && SUCCEEDED(converter->CopyPixels(nullptr, width * 4, static_cast<UINT>(pixels.size()),
                                                 pixels.data()));
  if (converter) converter->Release();
  if (frame) frame->Release();
  if (decoder) decoder->Release();
  if (stream) stream->Release();
  Require(done, "decode");
}

struct Case {
  const char* what;
  std::function<double()> round;
  std::vector<double> times{};
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
  const auto found = resources::Find("pictures/ENTForm.jpg");
  Require(found.has_value(), "the enterprise background among the resources");
  const std::span<const std::uint8_t> picture = *found;

  Worker fresh;  // holds nothing between rounds
  Worker keeping;
  IWICImagingFactory* keptFactory = nullptr;
  keeping.Run([&] {
    Require(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)), "apartment");
    keptFactory = MakeFactory();
  });

  std::vector<Case> cases{
      {"DecodeJpeg, as the program decodes",
       [&] { return Time([&] { Require(ui::DecodeJpeg(picture).bitmap != nullptr, "DecodeJpeg"); }); }},
      {"apartment, factory and decode, none kept",
       [&] {
         return fresh.Run([&] {
           Require(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)), "apartment");
           IWICImagingFactory* factory = MakeFactory();
           DecodeWith(*factory, picture);
           factory->Release();
           CoUninitialize();
         });
       }},
      {"apartment and factory alone, none kept",
       [&] {
         return fresh.Run([&] {
           Require(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)), "apartment");
           MakeFactory()->Release();
           CoUninitialize();
         });
       }},
      {"decode alone, apartment and factory kept",
       [&] { return keeping.Run([&] { DecodeWith(*keptFactory, picture); }); }},
  };
  // The first round loads and warms what every later one finds ready.
  std::vector<double> first;
  for (Case& c : cases) first.push_back(c.round());
  for (int i = 0; i < rounds; ++i)
    for (Case& c : cases) c.times.push_back(c.round());

  keeping.Run([&] {
    keptFactory->Release();
    CoUninitialize();
  });

  const double reference = Median(cases[1].times);
  std::printf("%d rounds, in turn; ratios against the call that keeps nothing\n", rounds);
  for (std::size_t i = 0; i < cases.size(); ++i)
    std::printf("%-44s %8.3f ms median %6.2fx   first %8.3f ms\n", cases[i].what, Median(cases[i].times),
                Median(cases[i].times) / reference, first[i]);
  return 0;
}
