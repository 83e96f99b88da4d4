/*
 * Turns the uncommitted changes of a run into one string and back. Encode writes a header and then
 * entry after entry, each a kind, a key and pieces that depend on the kind; Decode walks them
 * through Reader, which shortens its view of the bytes as it goes. No piece says what it is for,
 * so both sides must keep the same order. A piece that cannot be read makes Decode give up the
 * whole file.
 */
#include "platform/storage/pending_preferences.h"

#include <bit>
#include <charconv>

#include "platform/text/format.h"

// Every piece is its length in decimal, a colon and its bytes, so that a text may hold anything; a value is its type's
// place in StoredValue and then its text, a float by its bits so that it comes back as it was.
namespace {

// Decode refuses bytes that do not begin with exactly this, so changing it makes files left by
// earlier runs unreadable.
constexpr std::string_view HEADER = "pending preferences 1\n";

// The text "changed" becomes 7:changed, and the next piece follows without a gap, as the length
// alone tells where this one ends.
void PutText(std::string& out, std::string_view text) { out += Format("{}:{}", text.size(), text); }

// An int32_t of 5 is written as 1:01:5, and the float 1 as 1:210:1065353216, its index 2 and then
// its bits as a whole number.
void PutValue(std::string& out, const PreferencesFile::StoredValue& value) {
  PutText(out, ToText(value.index()));
  std::visit(
      [&](const auto& alternative) {
        using T = std::decay_t<decltype(alternative)>;
        if constexpr (std::is_same_v<T, std::string>) {
          PutText(out, alternative);
        } else if constexpr (std::is_same_v<T, float>) {
          PutText(out, ToText(std::bit_cast<uint32_t>(alternative)));
        } else {
          PutText(out, ToText(alternative));
        }
      },
      value);
}

void PutMaybe(std::string& out, const std::optional<PreferencesFile::StoredValue>& value) {
  PutText(out, value ? "1" : "0");
  if (value) PutValue(out, *value);
}

class Reader {
 public:
  explicit Reader(std::string_view bytes) : _rest(bytes) {}

  bool IsAtEnd() const { return _rest.empty(); }

  // The view returned points into the bytes given to the constructor, so whoever keeps a text
  // copies it. A failure consumes nothing.
  std::optional<std::string_view> Text() {
    const size_t colon = _rest.find(':');
    size_t length = 0;
    if (colon == std::string_view::npos) return std::nullopt;
    const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + colon, length);
    // The digits must reach right up to the colon. For 7:changed the colon is at 1, and 9 - 1 - 1
    // leaves 7 bytes, just enough. Subtracting from the size, not adding to the length, keeps a
    // huge length from wrapping round.
    if (error != std::errc() || end != _rest.data() + colon || _rest.size() - colon - 1 < length) return std::nullopt;
    const std::string_view text = _rest.substr(colon + 1, length);
    _rest.remove_prefix(colon + 1 + length);
    return text;
  }

  template <class T>
  std::optional<T> Number() {
    const auto text = Text();
    T number{};
    if (!text) return std::nullopt;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), number);
    // Leftover characters, as in 12x, and a number out of the range of T both fail.
    if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
    return number;
  }

  std::optional<PreferencesFile::StoredValue> Value() {
    const auto type = Number<size_t>();
    if (!type) return std::nullopt;
    // The cases are the places that PutValue wrote by index, so reordering the types in
    // StoredValue would change what existing files mean.
    switch (*type) {
      case 0: return Wrap(Number<int32_t>());
      case 1: return Wrap(Number<int64_t>());
      case 2: {
        const auto bits = Number<uint32_t>();
        return bits ? std::optional<PreferencesFile::StoredValue>(std::bit_cast<float>(*bits)) : std::nullopt;
      }
      case 3: {
        const auto text = Text();
        return text ? std::optional<PreferencesFile::StoredValue>(std::string(*text)) : std::nullopt;
      }
      default: return std::nullopt;
    }
  }

  // Whether a value is there, and then the value.
  std::optional<std::optional<PreferencesFile::StoredValue>> MaybeValue() {
    const auto isThere = Number<int>();
    if (!isThere || *isThere > 1) return std::nullopt;
    // An outer none means damage, an inner none a key without a value, so callers must tell the
    // two apart.
    if (*isThere == 0) return std::optional<PreferencesFile::StoredValue>();
    const auto value = Value();
    if (!value) return std::nullopt;
    return value;
  }

 private:
  template <class T>
  static std::optional<PreferencesFile::StoredValue> Wrap(std::optional<T> number) {
    return number ? std::optional<PreferencesFile::StoredValue>(*number) : std::nullopt;
  }

  std::string_view _rest;
};

// The number of records is written but not the size of each, so every record must hold as many
// values as its list has parts.
void PutRecords(std::string& out, const std::vector<PreferencesFile::Record>& records) {
  PutText(out, ToText(records.size()));
  for (const PreferencesFile::Record& record : records) {
    for (const auto& value : record) PutMaybe(out, value);
  }
}

std::optional<std::vector<PreferencesFile::Record>> ReadRecords(Reader& in, size_t parts) {
  const auto count = in.Number<size_t>();
  if (!count) return std::nullopt;
  std::vector<PreferencesFile::Record> records;
  for (size_t i = 0; i < *count; ++i) {
    PreferencesFile::Record& record = records.emplace_back();
    for (size_t part = 0; part < parts; ++part) {
      auto value = in.MaybeValue();
      if (!value) return std::nullopt;
      record.push_back(std::move(*value));
    }
  }
  return records;
}

}  // namespace

std::string PendingPreferences::Encode() const {
  std::string out(HEADER);
  for (const auto& [key, value] : changed) {
    PutText(out, "changed");
    PutText(out, key);
    PutMaybe(out, value);
  }
  for (const auto& [key, value] : defaults) {
    PutText(out, "default");
    PutText(out, key);
    PutValue(out, value);
  }
  for (const Merged& each : merged) {
    PutText(out, "merged");
    PutText(out, each.key);
    PutText(out, each.merge);
    PutValue(out, each.base);
    PutValue(out, each.mine);
  }
  for (const Records& each : records) {
    PutText(out, "records");
    PutText(out, each.prefix);
    PutText(out, ToText(each.parts.size()));
    for (const std::string& part : each.parts) PutText(out, part);
    PutRecords(out, each.base);
    PutRecords(out, each.mine);
  }
  return out;
}

std::optional<PendingPreferences> PendingPreferences::Decode(std::string_view bytes) {
  if (!bytes.starts_with(HEADER)) return std::nullopt;
  Reader in(bytes.substr(HEADER.size()));
  PendingPreferences pending;
  while (!in.IsAtEnd()) {
    const auto kind = in.Text();
    const auto key = in.Text();
    if (!kind || !key) return std::nullopt;
    if (*kind == "changed") {
      auto value = in.MaybeValue();
      if (!value) return std::nullopt;
      pending.changed.emplace_back(*key, std::move(*value));
    } else if (*kind == "default") {
      auto value = in.Value();
      if (!value) return std::nullopt;
      pending.defaults.emplace_back(*key, std::move(*value));
    } else if (*kind == "merged") {
      const auto merge = in.Text();
      auto base = in.Value();
      // A base that failed leaves this none too, so the one check below covers both.
      auto mine = base ? in.Value() : std::nullopt;
      if (!merge || !mine) return std::nullopt;
      pending.merged.push_back({std::string(*key), std::string(*merge), std::move(*base), std::move(*mine)});
    } else if (*kind == "records") {
      Records& each = pending.records.emplace_back();
      each.prefix = *key;
      const auto parts = in.Number<size_t>();
      // With no parts a record would consume no bytes, and ReadRecords would add empty records up
      // to whatever count the file states.
      if (!parts || *parts == 0) return std::nullopt;
      for (size_t i = 0; i < *parts; ++i) {
        const auto part = in.Text();
        if (!part) return std::nullopt;
        each.parts.emplace_back(*part);
      }
      auto base = ReadRecords(in, *parts);
      auto mine = base ? ReadRecords(in, *parts) : std::nullopt;
      if (!mine) return std::nullopt;
      each.base = std::move(*base);
      each.mine = std::move(*mine);
    } else {
      // The pieces of an unknown kind cannot be skipped, since their number is not written.
      return std::nullopt;
    }
  }
  return pending;
}
