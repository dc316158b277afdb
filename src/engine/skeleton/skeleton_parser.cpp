// Reads the format of docs/skeletons.md.

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/skeleton/skeleton_data.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;
using Words = std::vector<std::string_view>;
using enum BonePose::Channel;

// The file's own nesting is four deep. Far deeper text would overflow the stack when it is copied.
constexpr int kMaxNesting = 8;
// Number refuses anything larger than this in size, whatever its sign.
constexpr float kMaxNumber = 1e6f;

// How a written value meets the bone's rest value. On a rest value of 5, a written 10 gives 15
// when added and 50 when multiplied; the other kinds ignore the rest value.
enum class ValueKind { kAdded, kMultiplied, kReplaced, kColor, kSpriteName };

// A property fills `count` channels from `first` on.
struct Property {
  std::string_view name;
  BonePose::Channel first;
  std::size_t count;
  ValueKind kind;
};

// A row with a count above 1 fills neighbouring channels, so kY must directly follow kX, kScaleY
// must follow kScaleX, and green and blue must follow kRed. Rows may overlap: "move" covers the
// same channels as "x" and "y".
constexpr Property kProperties[] = {
    {"x", kX, 1, ValueKind::kAdded},
    {"y", kY, 1, ValueKind::kAdded},
    {"move", kX, 2, ValueKind::kAdded},
    {"rotate", kRotation, 1, ValueKind::kAdded},
    {"scale", kScaleX, 2, ValueKind::kMultiplied},
    {"scaleX", kScaleX, 1, ValueKind::kMultiplied},
    {"scaleY", kScaleY, 1, ValueKind::kMultiplied},
    {"alpha", kAlpha, 1, ValueKind::kReplaced},
    {"color", kRed, 3, ValueKind::kColor},
    {"sprite", kSprite, 1, ValueKind::kSpriteName},
};

// "step" has no curve of its own. It borrows notUsed as a mark, which ReadKeys turns into a key
// that jumps.
constexpr std::pair<std::string_view, EaseType> kEasings[] = {
    {"linear", EaseType::linear},
    {"step", EaseType::notUsed},
    {"inSine", EaseType::easeInSine},
    {"outSine", EaseType::easeOutSine},
    {"inOutSine", EaseType::easeInOutSine},
    {"inQuad", EaseType::easeInQuad},
    {"outQuad", EaseType::easeOutQuad},
    {"inOutQuad", EaseType::easeInOutQuad},
    {"inCubic", EaseType::easeInCubic},
    {"outCubic", EaseType::easeOutCubic},
    {"inOutCubic", EaseType::easeInOutCubic},
    {"inQuart", EaseType::easeInQuart},
    {"outQuart", EaseType::easeOutQuart},
    {"inOutQuart", EaseType::easeInOutQuart},
    {"inQuint", EaseType::easeInQuint},
    {"outQuint", EaseType::easeOutQuint},
    {"inOutQuint", EaseType::easeInOutQuint},
    {"inExpo", EaseType::easeInExpo},
    {"outExpo", EaseType::easeOutExpo},
    {"inOutExpo", EaseType::easeInOutExpo},
    {"inCirc", EaseType::easeInCirc},
    {"outCirc", EaseType::easeOutCirc},
    {"inOutCirc", EaseType::easeInOutCirc},
    {"inBack", EaseType::easeInBack},
    {"outBack", EaseType::easeOutBack},
    {"inOutBack", EaseType::easeInOutBack},
    {"inBounce", EaseType::easeInBounce},
    {"outBounce", EaseType::easeOutBounce},
    {"inOutBounce", EaseType::easeInOutBounce},
    {"inElastic", EaseType::easeInElastic},
    {"outElastic", EaseType::easeOutElastic},
    {"inOutElastic", EaseType::easeInOutElastic},
};

// Being noreturn, it can end a branch of a function that must return a value.
[[noreturn]] void Refuse(std::string_view problem, std::string_view what) {
  throw std::runtime_error(fmt::format("{} \"{}\"", problem, what));
}

// Runs `read`, and puts `place` in front of whatever it complains of.
template <class Read>
void At(std::string_view place, Read read) {
  // Calls nest, so a message collects its path from the outside in, as in: skeleton: arm: unknown
  // key "foo". Errors thrown by the JSON library pass through here too and come out as
  // runtime_error.
  try {
    read();
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", place, error.what()));
  }
}

// Each character of `separators` separates by itself, and runs of them count as one, so no word is
// empty: "a, b" split at ", " gives "a" and "b". The words are views into `text`, which must
// outlive them.
Words Split(std::string_view text, std::string_view separators) {
  Words words;
  for (auto start = text.find_first_not_of(separators); start != text.npos;) {
    const auto end = text.find_first_of(separators, start);
    words.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return words;
}

float Number(std::string_view word) {
  float value = 0;
  const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
  // The whole word has to be used up, so "1.5x" is refused. The comparison is written as a
  // negation because from_chars accepts "nan", for which every comparison is false.
  if (error != std::errc() || end != word.end() || !(std::abs(value) <= kMaxNumber))
    Refuse("not a number:", word);
  return value;
}

// Going through the text gives JSON numbers the same limits as numbers inside key strings. A
// quoted number keeps its quotes in the dump and is refused.
float JsonNumber(const Json& json) { return Number(json.dump()); }

Vec2 Pair(const Json& json) {
  if (!json.is_array() || json.size() != 2) Refuse("not [x, y]:", json.dump());
  return {JsonNumber(json[0]), JsonNumber(json[1])};
}

// Hands its argument back, so that the check can be wrapped around an expression.
const Json& Object(const Json& json) {
  if (!json.is_object()) Refuse("not an object:", json.dump());
  return json;
}

std::array<float, 3> Rgb(std::string_view word) {
  unsigned rgb = 0;
  // The length is checked first, which makes word[0] valid and leaves exactly six digits to be
  // used up. "#FF8000" becomes 1, about 0.502, and 0.
  if (word.size() != sizeof "#RRGGBB" - 1 || word[0] != '#' ||
      std::from_chars(word.begin() + 1, word.end(), rgb, 16).ptr != word.end()) {
    Refuse("not #RRGGBB:", word);
  }
  return {(rgb >> 16) / 255.f, (rgb >> 8 & 0xFF) / 255.f, (rgb & 0xFF) / 255.f};
}

// No match is not an error here: ReadKeys takes the word for a value, and ReadAnimation refuses
// it.
std::optional<EaseType> FindEasing(std::string_view word) {
  for (const auto& [name, type] : kEasings) {
    if (name == word) return type;
  }
  return std::nullopt;
}

// Builds one SkeletonData. Read moves the result out at the end, so a parser serves for one file.
// Bones are finished before animations are read, because key values are worked out from the bones'
// rest poses.
class Parser {
 public:
  SkeletonData Read(const Json& file) {
    for (const auto& [key, value] : Object(file).items()) {
      if (key != "atlas" && key != "bones" && key != "animations") Refuse("unknown key", key);
    }
    // Has to be known before the bones are read, since SpriteIndex puts it in front of short
    // sprite names.
    atlas_ = file.value("atlas", "");
    const Json& bones = Object(file.at("bones"));
    // All bones get their names before any is read, so a bone may name a parent that comes later
    // in the file. From here on the vector does not grow, which keeps the references to its bones
    // valid.
    for (const auto& bone : bones.items()) data_.bones.emplace_back().name = bone.key();
    for (Bone& bone : data_.bones) At(bone.name, [&] { ReadBone(Object(bones[bone.name]), bone); });
    OrderBones();
    if (file.contains("animations")) {
      for (const auto& item : Object(file["animations"]).items()) {
        At(item.key(), [&] { ReadAnimation(item.key(), Object(item.value())); });
      }
    }
    // Makes a null slot for each name gathered from bones and animations, for Load to fill.
    data_.sprites.resize(data_.spriteNames.size());
    return std::move(data_);
  }

 private:
  std::size_t BoneIndex(std::string_view name) const {
    const auto found = std::ranges::find(data_.bones, name, &Bone::name);
    if (found == data_.bones.end()) Refuse("unknown bone", name);
    return found - data_.bones.begin();
  }

  // Gives the sprite's place in spriteNames, adding the name at its first use. It is a float
  // because it is stored in a pose channel. With the atlas "ui", "star" becomes "ui/star", while
  // "fx/star" already has a slash and stays as it is.
  float SpriteIndex(std::string_view word) {
    if (word == "-") return BonePose::kNoSprite;
    const bool whole = atlas_.empty() || word.find('/') != word.npos;
    const std::string name = whole ? std::string(word) : fmt::format("{}/{}", atlas_, word);
    auto& names = data_.spriteNames;
    const std::size_t index = std::ranges::find(names, name) - names.begin();
    if (index == names.size()) names.push_back(name);
    return static_cast<float>(index);
  }

  // Channels that the file does not mention keep the values that a new BonePose has.
  void ReadBone(const Json& json, Bone& bone) {
    const auto set = [&](BonePose::Channel first, Vec2 pair) {
      bone.rest.values[first] = pair.x;
      bone.rest.values[first + 1] = pair.y;
    };
    for (const auto& [key, value] : json.items()) {
      if (key == "parent")
        bone.parent = BoneIndex(value.get<std::string>());
      else if (key == "at")
        set(kX, Pair(value));
      else if (key == "rotate")
        bone.rest[kRotation] = JsonNumber(value);
      else if (key == "scale")
        set(kScaleX, value.is_array() ? Pair(value) : Vec2(JsonNumber(value)));
      else if (key == "alpha")
        bone.rest[kAlpha] = JsonNumber(value);
      else if (key == "sprite")
        bone.rest[kSprite] = SpriteIndex(value.get<std::string>());
      else if (key == "offset")
        bone.offset = Pair(value);
      else if (key == "size")
        bone.size = Pair(value);
      else if (key == "additive")
        bone.additive = value.get<bool>();
      else if (key == "color")
        std::ranges::copy(Rgb(value.get<std::string>()), bone.rest.values.begin() + kRed);
      else
        Refuse("unknown key", key);
    }
  }

  // Counts the ancestors of each bone and sorts by that number, which puts a parent before its
  // children.
  void OrderBones() {
    std::vector<std::size_t> depths;
    for (const Bone& bone : data_.bones) {
      std::size_t depth = 0;
      for (auto above = bone.parent; above; above = data_.bones[*above].parent) {
        // Without a circle, a bone has fewer ancestors than there are bones. Two bones that are
        // each other's parent reach a depth of 3, which is over 2, and are refused; otherwise the
        // walk would never end.
        if (++depth > data_.bones.size()) Refuse("a circle of parents above", bone.name);
      }
      // `depths` has not yet grown for this bone, so its size is the bone's index.
      data_.parentsFirst.push_back(depths.size());
      depths.push_back(depth);
    }
    // For a hand under an arm under a body, listed in that order, the depths 2, 1, 0 give the
    // order 2, 1, 0. Being stable, the sort keeps drawing order among equal depths.
    std::ranges::stable_sort(data_.parentsFirst, {}, [&](std::size_t bone) { return depths[bone]; });
  }

  void ReadAnimation(const std::string& name, const Json& json) {
    SkeletonAnimation animation;
    // "like" copies the timelines and duration of an animation that is already in the list, so it
    // can only name one that stands earlier in the file.
    if (json.contains("like")) {
      const auto* model = data_.FindAnimation(json["like"].get<std::string>());
      if (!model) Refuse("no earlier animation", json["like"].get<std::string>());
      animation = *model;
    }
    // Set after the copy, which brought the model's name along.
    animation.name = name;
    // The default easing is looked up before the loop, so it applies wherever "ease" stands in the
    // object. Copied timelines keep their own easings.
    const std::string easeName = json.value("ease", "linear");
    const auto ease = FindEasing(easeName);
    if (!ease) Refuse("unknown easing", easeName);

    for (const auto& item : json.items()) {
      if (item.key() == "length" || item.key() == "ease" || item.key() == "like") continue;
      // A bare number is allowed in place of a string: 30 is read as the text "30", a single key
      // without a time.
      const std::string keys =
          item.value().is_string() ? item.value().get<std::string>() : item.value().dump();
      At(item.key(), [&] { ReadTimelines(item.key(), keys, *ease, animation); });
    }
    // Comes after the timelines, which only ever raise the duration; a written length replaces the
    // result, even with a shorter one.
    if (json.contains("length")) animation.duration = JsonNumber(json["length"]);
    if (animation.duration < 0) Refuse("negative", "length");
    data_.animations.push_back(std::move(animation));
  }

  // `subject` is "BONE,BONE.PROPERTY+STAGGER".
  void ReadTimelines(std::string_view subject, std::string_view keys, EaseType ease,
                     SkeletonAnimation& into) {
    const auto plus = subject.find('+');
    const float stagger = plus == subject.npos ? 0 : Number(subject.substr(plus + 1));
    // The stagger is cut off before the split, as the point in "+0.1" would count as a second dot.
    const Words halves = Split(subject.substr(0, plus), ".");
    if (halves.size() != 2 || stagger < 0) Refuse("not BONE.PROPERTY:", subject);
    const Property* property = std::ranges::find(kProperties, halves[1], &Property::name);
    if (property == std::end(kProperties)) Refuse("unknown property", halves[1]);

    const std::vector<Timeline> channels = ReadKeys(*property, keys, ease);
    float delay = 0;
    for (const std::string_view boneName : Split(halves[0], ", ")) {
      const std::size_t bone = BoneIndex(boneName);
      // Takes a copy for each bone, because the keys are about to be changed by that bone's own
      // rest value. With a stagger of 0.1, three bones start at 0, 0.1 and 0.2.
      for (Timeline timeline : channels) {
        timeline.bone = bone;
        timeline.delay = delay;
        const float rest = data_.bones[bone].rest[timeline.channel];
        for (Timeline::Key& key : timeline.keys) {
          if (property->kind == ValueKind::kAdded) key.value += rest;
          if (property->kind == ValueKind::kMultiplied) key.value *= rest;
        }
        // A bone has one timeline for a channel, and the later one wins. This lets an animation
        // override what it took over by "like", and an "x" after a "move" replace just the
        // horizontal part.
        std::erase_if(into.timelines, [&](const Timeline& old) {
          return old.bone == bone && old.channel == timeline.channel;
        });
        // The end is read before the move below gives the timeline away.
        into.duration = std::max(into.duration, timeline.End());
        into.timelines.push_back(std::move(timeline));
      }
      delay += stagger;
    }
  }

  // One timeline for each of the property's channels, with the values as they are written.
  std::vector<Timeline> ReadKeys(const Property& property, std::string_view text, EaseType usual) {
    std::vector<Timeline> channels(property.count);
    const Words keys = Split(text, ",");
    if (keys.empty()) Refuse("no keys in", text);
    float latest = 0;
    for (const std::string_view key : keys) {
      const auto colon = key.find(':');
      const bool timed = colon != key.npos;
      const Words before = Split(key.substr(0, timed ? colon : 0), " ");
      // A key without a time is accepted only when it is the sole key, and it then stands at time
      // 0.
      if (timed ? before.size() != 1 : keys.size() != 1) Refuse("not TIME: VALUE:", key);
      const float time = timed ? Number(before[0]) : 0;
      // Equal times pass. As `latest` starts at 0, a negative time is refused too.
      if (time < latest) Refuse("a key out of order:", key);
      latest = time;

      Words words = Split(key.substr(timed ? colon + 1 : 0), " ");
      // Only the last of several words can be an easing. A lone word is the value, so a sprite may
      // be called "step".
      const auto named = words.size() > 1 ? FindEasing(words.back()) : std::nullopt;
      if (named) words.pop_back();
      const EaseType ease = named.value_or(usual);
      // Sprite keys jump whatever their easing, since a number between two sprite indices means
      // nothing.
      const bool jumps = ease == EaseType::notUsed || property.kind == ValueKind::kSpriteName;
      const auto values = ReadValues(property, words, key);
      for (std::size_t i = 0; i < property.count; ++i) {
        channels[i].channel = static_cast<BonePose::Channel>(property.first + i);
        channels[i].keys.push_back({time, values[i], ease, jumps});
      }
    }
    return channels;
  }

  std::array<float, 3> ReadValues(const Property& property, const Words& words, std::string_view key) {
    // "scale" may be written with one number for both axes.
    const bool oneForBoth = property.kind == ValueKind::kMultiplied && words.size() == 1;
    const std::size_t expected = property.kind == ValueKind::kColor ? 1 : property.count;
    // A misspelt easing was not taken off the words, so it usually shows up here as one value too
    // many.
    if (words.size() != expected && !oneForBoth)
      Refuse("wrong count of values, or an unknown easing, in", key);
    if (property.kind == ValueKind::kColor) return Rgb(words[0]);
    if (property.kind == ValueKind::kSpriteName) return {SpriteIndex(words[0])};
    // With one word, front and back are the same: "2" gives 2 and 2, which serves both scale axes,
    // and a property with one channel ignores the second.
    return {Number(words.front()), Number(words.back())};
  }

  SkeletonData data_;
  std::string atlas_;
};

}  // namespace

SkeletonData SkeletonData::Parse(std::string_view json) {
  // The parser calls this as it goes, so text that is too deep is refused before a deep tree has
  // been built.
  const auto limitNesting = [](int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxNesting) throw std::runtime_error("nested too deeply");
    return true;
  };
  SkeletonData data;
  At("skeleton", [&] { data = Parser().Read(Json::parse(json, limitNesting)); });
  return data;
}

}  // namespace engine
