/*
 * Assembles a song's card from separate pieces and stores each in the SongCard field that later
 * fills it. BuildSongCard comes first, since it makes the card and the head that the Add functions
 * take. Pieces that a list does not add leave their field unset, and SongCard skips those when it
 * shows a song. Most pieces pass through OnLayer, which sets their drawing order across the rows.
 */
#include "screens/common/songs/card_kit.h"

#include "engine/ui/draw_layer.h"

namespace Melvo::kit {
namespace {

constexpr float kCoverSize = 112;
constexpr float kPointSize = 36;
constexpr int kCrownFrames = 6;

struct CardColors {
  Color paper;
  Color title;
  Color artist;
};

// The Song look leaves the switch by `break` and takes the colours of the final return.
CardColors ColorsOf(CardLook look) {
  switch (look) {
    case CardLook::Secret: return {Color::Hex(0x17494A), kCream, Color::Hex(0xBFE0D9)};
    case CardLook::Locked: return {Color::Hex(0x54403A), kCream, kQuietCream};
    case CardLook::Song: break;
  }
  return {kCream, kEspresso, kQuietInk};
}

// A label is placed by its middle, so half the width is added to keep the left edge at kLinesX: a
// width of 328 puts the middle at 308 and the text from 144 to 472.
Text& Line(Node& head, float y, float width, TextStyle style, TextFit fit) {
  return OnLayer(RowLayer::Words, Label(head, {.at = {kLinesX + width / 2, y},
                                               .size = {width, 0},
                                               .anchor = kLeft,
                                               .style = style,
                                               .align = Alignment::Left,
                                               .fit = fit}));
}

// The look decides which field is set: Song sets _listBgImage and Secret sets _secretBox, which
// ShowBox needs. Locked sets neither, as its lock never changes.
void BuildCover(SongCard& card, Node& head, CardLook look) {
  Node& cover = Plate(head, {.at = {kCoverX, 0},
                             .size = Vec2(kCoverSize),
                             .anchor = kLeft,
                             .color = kEspresso.WithAlpha(0.35f),
                             .radius = 16})
                    .GetNode();
  switch (look) {
    case CardLook::Song:
      card._listBgImage =
          OnLayer(RowLayer::Cover, Picture(cover, "Thema/ListBg/box_Porch", {.size = kFillParent}));
      break;
    case CardLook::Secret:
      card._secretBox = OnLayer(RowLayer::Art, Figure(cover, "secret_box"));
      card._secretBox->GetNode().transform.scale = Vec3(0.86f);
      break;
    case CardLook::Locked: Picture(cover, "common/lock", {.at = {0, 4}, .size = {72, 72}}); break;
  }

  Text& number = Label(cover, {.at = {0, 20},
                               .size = {kCoverSize - 16, 0},
                               .anchor = kBottom,
                               .style = kBody.In(kCream),
                               .align = Alignment::Left});
  number.outline = {kEspresso, 3};
  card._musicIndexText = OnLayer(RowLayer::Words, number);
}

}  // namespace

// Every call adds another DrawLayer, so a node should pass through here once.
void MoveToLayer(Node& node, RowLayer layer) { node.Add<DrawLayer>().offset = static_cast<int>(layer); }

SongCardParts BuildSongCard(Node& row, const SongCardOptions& options) {
  const CardColors colors = ColorsOf(options.look);
  // The gap between cards comes out of the row's own height: a row of 200 holds a card of 184.
  Node& node = Card(row, {.size = {kFill, kFill - kRowGap}, .color = colors.paper});
  auto& card = node.Add<SongCard>();
  Node& head = Group(node, "Head", {.at = {0, options.headY}, .size = {kFill, kCoverSize}});
  BuildCover(card, head, options.look);
  card._musicTitleText = Line(head, 36, options.linesWidth, kBody.In(colors.title), TextFit::Ellipsis);
  card._musicArtistText = Line(head, 1, options.linesWidth, kCaption.In(colors.artist), TextFit::Ellipsis);
  return {card, node, head};
}

void AddPoints(SongCard& card, Node& head) {
  auto& points = OnLayer(RowLayer::Art, Group(head, "Points").Add<SongPoints>());
  points._starEmptySprite = LoadSprite("lobby/mark_star");
  points._crownEmptySprite = LoadSprite("lobby/mark_crown");
  // SongPoints takes the first of these as the still picture, so the list must not be empty.
  points._crownPointSprites = NumberedSprites("lobby/crown", kCrownFrames);
  for (int i = 0; i < GameData::kMaxPoints; ++i) {
    // The first slot's middle is at 144 + 18 = 162, which lines its left edge up with the title.
    // The next ones follow at 202 and 242, with 4 between slots.
    const Vec2 at(kLinesX + kPointSize / 2 + i * (kPointSize + 4), kNoteY);
    points._pointImages.emplace_back(
        Picture(points.GetNode(), {}, {.at = at, .size = Vec2(kPointSize), .anchor = kLeft}));
  }
  card._points = points;
}

void AddInstrumentIcon(SongCard& card, Node& head) {
  // The order must match the values of the song's instrumentType, which SongCard uses as the
  // index. A value beyond the two icons hides the icon.
  card._instrumentIconArray = {LoadSprite("lobby/guitar_nylon"), LoadSprite("lobby/guitar_steel")};
  card._instrumentIcon = OnLayer(
      RowLayer::Art, Picture(head, {}, {.at = {kLinesX + 152, kNoteY}, .size = {40, 40}, .anchor = kLeft}));
}

Text& AddNote(Node& head, Color ink) {
  // The note is 656 - 144 - 32 = 480 wide. It shrinks where the title and artist would end in an
  // ellipsis, so its words stay whole.
  return Line(head, kNoteY, kContentWidth - kLinesX - kMargin, kCaption.In(ink), TextFit::Shrink);
}

Node& AddPlayButton(SongCard& card, Node& parent, Binding click, Vec2 at, float width) {
  Node& button =
      *PushButton(parent,
                  {.at = at, .size = {width, kTouchSize}, .anchor = kRight, .click = std::move(click)})
           .node;
  // The arrow gets no looping animation here: SongCard::Show starts its "idle" and brings it in
  // step with the other rows.
  card._syncAnimationObjects.emplace_back(Figure(button, "play_arrow", {0, 3}));
  return button;
}

}  // namespace Melvo::kit
