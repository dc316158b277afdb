/*
 * Turns a script into a list of calls on a Driver and performs them in order. The constructor cuts
 * the text into lines, Words hands out a line's parts from the left, and the Parse functions bind
 * them into a Command through Call. Run then works from the finished list and no longer needs the
 * text. A Failure from either stage gets the line's position put in front.
 */
#include "drive/script.h"

#include <sstream>

#include "app/value/parse_utility.h"
#include "engine/assets/files.h"

namespace drive {

// The parser does not read this, so a change to the commands below or to Driver::kPatience has to
// be repeated here.
const char* const kScriptHelp = R"(A script has one command a line; a line that starts with # is a comment.
  wait SECONDS                   let game time pass
  until scene NAME               wait for that scene
  until text TEXT                wait for a visible text that contains TEXT
  until control Class.Handler    wait for a reachable control that is bound to that handler
  press Class.Handler [N]        wait for the first, or Nth, such control and tap it
  touch down|move|up FINGER X Y  a raw touch, in design pixels from the top left
  back, background, foreground   the back key; leave the game; return to it
  play ROWS                      hit the next ROWS rows, or until the run ends
  shot FILE.png                  take a picture
  record FILE.wav                record the sound from now on
A wait gives up after 60 s of game time. That, or a logged exception, fails the run.
The device's language is that of LANG.)";

namespace {

using Command = std::function<void(Driver&)>;

// The carriage return is here for files with CRLF line ends, as getline cuts at the line feed
// alone.
constexpr std::string_view kBlanks = " \t\r";
constexpr double kLongestWait = 24 * 60 * 60;

std::string_view Trimmed(std::string_view text) {
  // For a blank text the first search gives npos, which min cuts down to the size. The second
  // gives npos too, and npos + 1 is 0, so the result is empty.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// What is left of a line. Each way of taking from it throws when `what` is not there.
class Words {
 public:
  explicit Words(std::string_view line) : rest_(line) {}

  bool IsEmpty() const { return rest_.empty(); }
  std::string Word(std::string_view what) { return Take(rest_.find_first_of(kBlanks), what); }
  std::string Rest(std::string_view what) { return Take(rest_.npos, what); }

  // T follows from the bounds where they are given: 0.0 reads a double, 1 an int. The default is
  // `lowest` and not `min`, which for a floating type is the smallest positive value.
  template <class T>
  T Number(std::string_view what, T least = std::numeric_limits<T>::lowest(),
           T most = std::numeric_limits<T>::max()) {
    const std::string word = Word(what);
    const std::optional<T> number = Melvo::ParsingExtensions::TryParse<T>(word);
    // A NaN fails both comparisons, so it is refused even where the caller sets no bounds.
    if (number && *number >= least && *number <= most) return *number;
    throw Failure(fmt::format("\"{}\" will not do for {}", word, what));
  }

 private:
  std::string Take(std::size_t length, std::string_view what) {
    if (IsEmpty()) throw Failure(fmt::format("{} is missing", what));
    const std::string taken(rest_.substr(0, length));
    // Trimming again puts the next word at the front, however many blanks lie between: "press  A.B
    // 2" leaves "A.B 2", then "2", then nothing.
    rest_ = Trimmed(rest_.substr(taken.size()));
    return taken;
  }

  // A view into the caller's line, which has to outlive this object. The words handed out are
  // copies.
  std::string_view rest_;
};

// The command keeps copies of its arguments, because it runs after the line they came from is
// gone. A string_view parameter of the Driver then points into the std::string held by the lambda.
template <class Method, class... Arguments>
Command Call(Method method, Arguments... arguments) {
  return [=](Driver& driver) { (driver.*method)(arguments...); };
}

Command ParseUntil(Words& words) {
  const std::string kind = words.Word("scene, text or control");
  if (kind == "scene") return Call(&Driver::UntilScene, words.Word("NAME"));
  if (kind == "text") return Call(&Driver::UntilText, words.Rest("TEXT"));
  if (kind == "control") return Call(&Driver::UntilControl, words.Word("Class.Handler"));
  throw Failure("until takes scene, text or control");
}

Command ParsePress(Words& words) {
  const std::string label = words.Word("Class.Handler");
  return Call(&Driver::Press, label, words.IsEmpty() ? 1 : words.Number("N", 1));
}

Command ParseTouch(Words& words) {
  const std::string phase = words.Word("down, move or up");
  const int finger = words.Number("FINGER", 0);
  // The braces matter: their parts are evaluated from left to right, so X is taken before Y.
  // Function arguments in parentheses would not promise that order.
  const engine::Vec2 point{words.Number<float>("X"), words.Number<float>("Y")};
  if (phase == "down") return Call(&Driver::TouchDown, finger, point);
  if (phase == "move") return Call(&Driver::TouchMove, finger, point);
  if (phase == "up") return Call(&Driver::TouchUp, finger, point);
  throw Failure("touch takes down, move or up");
}

Command ParseCommand(Words& words) {
  const std::string name = words.Word("the command");
  if (name == "wait") return Call(&Driver::Wait, words.Number("SECONDS", 0.0, kLongestWait));
  if (name == "until") return ParseUntil(words);
  if (name == "press") return ParsePress(words);
  if (name == "touch") return ParseTouch(words);
  if (name == "back") return Call(&Driver::Back);
  if (name == "background") return Call(&Driver::SetInBackground, true);
  if (name == "foreground") return Call(&Driver::SetInBackground, false);
  if (name == "play") return Call(&Driver::Play, words.Number("ROWS", 1));
  if (name == "shot") return Call(&Driver::Shot, words.Rest("FILE.png"));
  if (name == "record") return Call(&Driver::Record, words.Rest("FILE.wav"));
  throw Failure("there is no such command");
}

}  // namespace

Script::Script(std::string_view text, std::string_view name) {
  std::istringstream lines{std::string(text)};
  int number = 0;
  for (std::string whole; std::getline(lines, whole);) {
    ++number;
    const std::string_view line = Trimmed(whole);
    if (line.empty() || line.starts_with('#')) continue;
    const std::string where = fmt::format("{}:{}: {}", name, number, line);
    try {
      Words words(line);
      steps_.push_back({where, ParseCommand(words)});
      // A command takes only the words it knows, so the 2 of "back 2" is left over and fails here.
      // `until text`, `shot` and `record` take the whole rest of the line, blanks included.
      if (!words.IsEmpty()) throw Failure("there are too many words");
    } catch (const Failure& failure) {
      throw Failure(fmt::format("{}: {}", where, failure.what()));
    }
  }
}

Script Script::Read(const std::filesystem::path& file) {
  const std::optional<engine::Bytes> bytes = engine::ReadFile(file, std::uintmax_t{16} << 20);
  if (!bytes) throw Failure(fmt::format("Cannot read the script {}", file.string()));
  return Script(engine::AsText(*bytes), file.string());
}

void Script::Run(Driver& driver) const {
  for (const Step& step : steps_) {
    // Stopped is a std::exception too, so its handler has to come first, or it would be turned
    // into a Failure.
    try {
      step.perform(driver);
    } catch (const Stopped&) {
      throw;  // The game's own line, not the script's fault.
    } catch (const std::exception& error) {
      throw Failure(fmt::format("{}: {}; {}", step.where, error.what(), driver.Situation()));
    }
  }
}

}  // namespace drive
