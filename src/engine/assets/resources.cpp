#include "engine/assets/resources.h"

#include <malloc.h>

#include "engine/assets/files.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

// A second after a scene has replaced the others, what none of them holds is let go: pictures are not kept
// for as long as the game runs, and a new scene still finds those that the old one had, while it starts and
// takes what it needs.
struct BuiltInResources : FolderSource {
  static constexpr int kReleaseDelayFrames = 60;

  BuiltInResources()
      : FolderSource(Runtime::Current().Options().resourceDir),
        sceneChanged_(Scenes().activeSceneChanged.Add(
            [this](const std::string&, const std::string&) { framesToRelease_ = kReleaseDelayFrames; })),
        frameEnded_(Runtime::Current().On(Phase::FrameEnd).Add([this] {
          if (framesToRelease_ > 0 && --framesToRelease_ == 0) Release();
        })) {}
  ~BuiltInResources() override {
    Scenes().activeSceneChanged.Remove(sceneChanged_);
    Runtime::Current().On(Phase::FrameEnd).Remove(frameEnded_);
  }

  void Release() {
    ReleaseUnused();
    // Pictures are megabytes each, and the C library keeps what is freed in the middle of its heap.
    malloc_trim(0);
  }

  int framesToRelease_ = 0;
  ListenerId sceneChanged_, frameEnded_;
};

}  // namespace

AssetSource& Resources() { return Service<BuiltInResources>(); }

FolderSource::FolderSource(std::filesystem::path folder)
    : folder_(std::move(folder)), names_(ListFiles(folder_)) {
  for (std::size_t entry = 0; entry < names_.size(); ++entry) index_.Add(names_[entry], entry);
}

std::optional<Bytes> FolderSource::Read(std::string_view name) {
  const std::optional<std::size_t> entry = index_.Find(name);
  return entry ? ReadFile(folder_ / names_[*entry], kAnySize) : std::nullopt;
}

}  // namespace engine
