/*
 * Turns tagged markup into styled runs, plain text or a shortened copy that is still balanced. One
 * walker steps through the string, keeps the stack of open tags and hands text and tags to two
 * callbacks, so parsing, stripping and cutting agree on what counts as a tag. Anything ReadTag or
 * the stack refuses passes through as literal text. The walker views the markup without copying
 * it, so the string must outlive the walk.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <optional>

#include "engine/ui/Utf8.h"

namespace engine {

namespace {

enum class TagKind { Bold, Italic, Color, Size };

// Also the entry kept on the open-tag stack. The colour is filled in just for an opening Color tag
// and the size just for an opening Size tag; otherwise they keep their defaults.
struct Tag {
  TagKind kind = TagKind::Bold;
  bool closing = false;
  Color color;
  int size = 0;
  std::size_t length = 0;  // bytes of the whole tag, brackets included
};

const char* TagName(TagKind kind) {
  switch (kind) {
    case TagKind::Bold:
      return "b";
    case TagKind::Italic:
      return "i";
    case TagKind::Color:
      return "color";
    case TagKind::Size:
      return "size";
  }
  return "";
}

// Reads exactly two characters, so the caller must pass at least two; ParseColor's length check
// sees to that. Both must be consumed: "fg" stops after the f and is refused.
std::optional<int> HexByte(std::string_view s) {
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + 2, v, 16);
  if (ec != std::errc() || p != s.data() + 2) return std::nullopt;
  return v;
}

std::optional<Color> ParseColor(std::string_view v) {
  // One pair of surrounding quotes is dropped, so "red" in quotes and bare red give the same
  // colour.
  if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
  if (!v.empty() && v[0] == '#' && (v.size() == 7 || v.size() == 9)) {
    float c[4] = {1, 1, 1, 1};
    // Seven characters give three passes and nine give four, so without alpha digits c[3] stays 1.
    // For #ff8000 the bytes 255, 128, 0 become 1, about 0.502 and 0.
    for (std::size_t k = 0; k * 2 + 1 < v.size(); ++k) {
      auto b = HexByte(v.substr(1 + k * 2, 2));
      if (!b) return std::nullopt;
      c[k] = *b / 255.0f;
    }
    return Color(c[0], c[1], c[2], c[3]);
  }
  struct Named {
    std::string_view name;
    Color color;
  };
  static const Named names[] = {{"red", {1, 0, 0}},        {"green", {0, 1, 0}},        {"blue", {0, 0, 1}},
                                {"white", {1, 1, 1}},      {"black", {0, 0, 0}},        {"yellow", {1, 0.92f, 0.016f}},
                                {"orange", {1, 0.65f, 0}}, {"grey", {0.5f, 0.5f, 0.5f}}};
  // Names must match exactly; Red with a capital is refused, which leaves its tag in the text.
  for (const auto& n : names)
    if (v == n.name) return n.color;
  return std::nullopt;
}

/// The tag starting at `i` (which holds '<'), if it is one of the subset.
std::optional<Tag> ReadTag(std::string_view s, std::size_t i) {
  // The first '>' ends the tag even when another '<' lies between. In "a < b <b>x" the first '<'
  // yields the body " b <b", which is refused, and the real tag is found later in the walk.
  std::size_t end = s.find('>', i);
  if (end == std::string_view::npos) return std::nullopt;
  std::string_view body = s.substr(i + 1, end - i - 1);
  Tag tag;
  tag.length = end - i + 1;
  if (!body.empty() && body[0] == '/') {
    tag.closing = true;
    body.remove_prefix(1);
  }
  // Without '=' find returns npos and the name is the whole body, so comparing the two lengths
  // tells whether a value was given, even an empty one.
  std::string_view name = body.substr(0, body.find('='));
  std::string_view value = name.size() < body.size() ? body.substr(name.size() + 1) : std::string_view();
  bool hasValue = name.size() < body.size();
  if (name == "b" || name == "i") {
    if (hasValue) return std::nullopt;
    tag.kind = name == "b" ? TagKind::Bold : TagKind::Italic;
    return tag;
  }
  if (name == "color") {
    tag.kind = TagKind::Color;
    if (tag.closing) return hasValue ? std::nullopt : std::optional<Tag>(tag);
    auto c = ParseColor(value);
    if (!c) return std::nullopt;
    tag.color = *c;
    return tag;
  }
  if (name == "size") {
    tag.kind = TagKind::Size;
    if (tag.closing) return hasValue ? std::nullopt : std::optional<Tag>(tag);
    // The whole value must be a positive number: 12px, 0 and a quoted 20 are all refused.
    auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), tag.size);
    if (ec != std::errc() || p != value.data() + value.size() || tag.size <= 0) return std::nullopt;
    return tag;
  }
  return std::nullopt;
}

/// Walks markup, telling `onText` about visible bytes and `onTag` about each tag that applies,
/// with the stack of open tags kept here so both parsing and cutting agree on what is a tag.
class Walker {
 public:
  explicit Walker(std::string_view s) : _s(s) {}

  template <class OnText, class OnTag>
  void Run(OnText onText, OnTag onTag, std::string* problem) {
    std::size_t i = 0;
    while (i < _s.size()) {
      if (_s[i] == '<') {
        auto tag = ReadTag(_s, i);
        // Apply runs before onTag, so a callback that reads Open() sees the stack with this tag
        // already counted.
        if (tag && Apply(*tag)) {
          if (!onTag(*tag, _s.substr(i, tag->length))) {
            if (!tag->closing) _open.pop_back();  // refused: it never opened
            return;
          }
          i += tag->length;
          continue;
        }
        // A refused '<' falls through to the text path as one literal character, and the rest of
        // the would-be tag is then scanned as ordinary text.
        Note(problem, tag ? std::string("closing </") + TagName(tag->kind) + "> without an opening tag"
                          : "unknown tag at byte " + std::to_string(i));
      }
      std::size_t n = Utf8::CharLength(_s, i);
      // Guarantees progress: a length of 0 would leave i in place and the loop would not end.
      if (n == 0) n = 1;
      // Text is delivered one character per call, which Prefix relies on for its count.
      if (!onText(_s.substr(i, n))) return;
      i += n;
    }
    if (!_open.empty()) Note(problem, std::string("unclosed <") + TagName(_open.back().kind) + ">");
  }
  const std::vector<Tag>& Open() const { return _open; }

 private:
  // Pushes an opening tag; pops the innermost open tag of the same kind for a closing one.
  bool Apply(const Tag& tag) {
    if (!tag.closing) {
      _open.push_back(tag);
      return true;
    }
    for (auto it = _open.rbegin(); it != _open.rend(); ++it)
      if (it->kind == tag.kind) {
        // A reverse iterator's base lies one past its element, hence the next(). Tags may overlap:
        // after <b><i></b> the italic stays open.
        _open.erase(std::next(it).base());
        return true;
      }
    return false;
  }
  static void Note(std::string* problem, const std::string& what) {
    if (problem && problem->empty()) *problem = what;
  }

  std::string_view _s;
  std::vector<Tag> _open;
};

// Applies the tags from outermost to innermost, so the innermost colour and size win. Alpha is
// multiplied by the base alone, not by outer tags: 0.5 in the tag over a base of 0.5 gives 0.25.
TextRun StyleOf(const std::vector<Tag>& open, const TextRun& base) {
  TextRun run = base;
  run.Text.clear();
  for (const Tag& t : open) switch (t.kind) {
      case TagKind::Bold:
        run.Bold = true;
        break;
      case TagKind::Italic:
        run.Italic = true;
        break;
      case TagKind::Color:
        run.Tint = Color(t.color.r, t.color.g, t.color.b, t.color.a * base.Tint.a);
        break;
      case TagKind::Size:
        run.Size = t.size;
        break;
    }
  return run;
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view markup, const TextRun& base, std::string* problem) {
  std::vector<TextRun> runs;
  Walker w(markup);
  TextRun current = StyleOf({}, base);
  auto flush = [&] {
    if (!current.Text.empty()) runs.push_back(current);
  };
  w.Run(
      [&](std::string_view text) {
        current.Text.append(text);
        return true;
      },
      [&](const Tag&, std::string_view) {
        // The text so far belongs to the old style, so it is stored before the style changes.
        // StyleOf also returns an empty Text, which starts the next run.
        flush();
        current = StyleOf(w.Open(), base);
        return true;
      },
      problem);
  // The last run has no tag after it to trigger the flush.
  flush();
  return runs;
}

std::string RichText::Strip(std::string_view markup) {
  std::string out;
  Walker(markup).Run(
      [&](std::string_view text) {
        out.append(text);
        return true;
      },
      [](const Tag&, std::string_view) { return true; }, nullptr);
  return out;
}

int RichText::VisibleLength(std::string_view markup) { return Utf8::Length(Strip(markup)); }

std::string RichText::Prefix(std::string_view markup, int visibleCount) {
  std::string out;
  int shown = 0;
  Walker w(markup);
  // For <b>abc</b>d and a count of 2, c is refused and the result is <b>ab</b>. With 3, the
  // closing tag is still copied and d ends the walk. A count of 0 or less gives an empty string.
  w.Run(
      [&](std::string_view text) {
        if (shown >= visibleCount) return false;
        out.append(text);
        ++shown;
        return true;
      },
      [&](const Tag& tag, std::string_view raw) {
        // Past the cut only closing tags are worth keeping.
        if (shown >= visibleCount && !tag.closing) return false;
        out.append(raw);
        return true;
      },
      nullptr);
  // Innermost first, so the added closing tags nest properly.
  for (auto it = w.Open().rbegin(); it != w.Open().rend(); ++it) out += std::string("</") + TagName(it->kind) + ">";
  return out;
}

}  // namespace engine
