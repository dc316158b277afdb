/*
 * Sorts the source files by suffix and passes what they become to the output. Take adds plain
 * files at once but only notes pictures and skeletons. Finish handles those when every name is
 * known, since a skeleton may name a sprite that is listed after it, and an atlas needs all the
 * pictures of its folder.
 */
#include "content_tool/art/pack_art.h"

#include <set>

#include "content_tool/art/atlas.h"
#include "engine/assets/asset_names.h"
#include "engine/assets/files.h"
#include "engine/skeleton/skeleton_data.h"

namespace content_tool {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSkeletonSuffix = ".skeleton.json";
constexpr std::string_view kSkeletonFolder = "skeletons/";

// A folder of sources, and where its files go.
struct Tree {
  std::string_view folder;
  std::string_view prefix;
  bool bundled;
};

// Files are listed relative to their folder, so the prefix puts "skeletons/" back, while "art/"
// and "bundles/" drop out of the names.
constexpr Tree kTrees[] = {{"art", "", false}, {"skeletons", kSkeletonFolder, false}, {"bundles", "", true}};

// Where a file goes: into a bundle or the resources, under a name.
struct Target {
  bool bundled;
  std::string name;

  // Orders by bundled, then by name, as the set and maps below need.
  auto operator<=>(const Target&) const = default;
};

// Take must have seen every file before Finish is called. The context is held by reference and
// must outlive the packer.
class ArtPacker {
 public:
  explicit ArtPacker(const PackContext& context) : context_(context) {}

  void Take(const fs::path& file, Target target) {
    std::string& name = target.name;
    if (name.ends_with(".svg")) {
      if (!sprites_.insert({target.bundled, engine::LowerCase(engine::WithoutExtension(name))}).second) {
        throw PackError(file, "differs from another picture only in letter case");
      }
      // Leaves the folder, which all its pictures share as a key: "ui/star.svg" becomes "ui/".
      // Without a slash, npos + 1 wraps to 0 and the name becomes empty.
      name.resize(name.rfind('/') + 1);
      atlases_[target].push_back(file);
    } else if (name.ends_with(kSkeletonSuffix)) {
      // "hero.skeleton.json" becomes "hero.asset". This case stands before the next, which would
      // match such a file under "skeletons/" and keep its name.
      name.replace(name.size() - kSkeletonSuffix.size(), kSkeletonSuffix.size(), ".asset");
      skeletons_[target] = file;
    } else if (name.starts_with(kSkeletonFolder) && name.ends_with(".json")) {
      skeletons_[target] = file;
    } else if (!name.ends_with(".md")) {
      Add(target, ReadSource(file));
    }
  }

  void Finish() const {
    // A skeleton that names an unknown sprite stops the build before any atlas is drawn.
    for (const auto& [target, file] : skeletons_) Add(target, CheckedSkeleton(file, target.bundled));

    // Copied into a vector because ParallelFor works by index, which a map lacks.
    const std::vector<std::pair<Target, std::vector<fs::path>>> atlases(atlases_.begin(), atlases_.end());
    ParallelFor(atlases.size(), [&](std::size_t i) {
      const auto& [folder, svgFiles] = atlases[i];
      for (auto& [name, content] : MakeAtlas(svgFiles, context_.cache)) {
        // Runs on several threads, which Output's lock allows. The folder's name is empty or ends
        // in a slash, so joining gives "ui/atlas.json".
        Add({folder.bundled, folder.name + name}, std::move(content));
      }
    });
  }

 private:
  void Add(const Target& target, engine::Bytes content) const {
    if (target.bundled) {
      context_.output.AddBundled(target.name, std::move(content));
    } else {
      context_.output.AddResource(target.name, std::move(content));
    }
  }

  engine::Bytes CheckedSkeleton(const fs::path& file, bool bundled) const {
    engine::Bytes content = ReadSource(file);
    std::vector<std::string> spriteNames;
    try {
      spriteNames = engine::SkeletonData::Parse(engine::AsText(content)).spriteNames;
    } catch (const std::exception& fault) {
      throw PackError(file, fault.what());
    }
    for (const std::string& name : spriteNames) {
      const std::string lower = engine::LowerCase(name);
      // A bundled skeleton may also use built-in sprites, but a built-in one finds only built-in
      // sprites, as both tests are then the same.
      if (!sprites_.contains({bundled, lower}) && !sprites_.contains({false, lower})) {
        throw PackError(file, "there is no sprite " + name);
      }
    }
    return content;
  }

  const PackContext& context_;
  // Names in lower case without their extension, the form in which CheckedSkeleton looks them up.
  std::set<Target> sprites_;
  std::map<Target, std::vector<fs::path>> atlases_;
  std::map<Target, fs::path> skeletons_;
};

}  // namespace

void PackArt(const PackContext& context) {
  ArtPacker packer(context);
  for (const Tree& tree : kTrees) {
    const fs::path folder = context.assets / tree.folder;
    for (const std::string& name : engine::ListFiles(folder)) {
      packer.Take(folder / name, {tree.bundled, std::string(tree.prefix) + name});
    }
  }
  packer.Finish();
}

}  // namespace content_tool
