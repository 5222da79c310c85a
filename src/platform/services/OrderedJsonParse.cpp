#include "platform/services/OrderedJsonParse.h"

#include <bit>
#include <cstddef>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

namespace {

using Json = nlohmann::ordered_json;
// The vector beneath the ordered object, whose appends do not look for the key first.
using Members = Json::object_t::Container;

Members& membersOf(Json& object) {
  return object.get_ref<Json::object_t&>();
}

// Once an object is whole, a key given twice gives its last value to its first place, and its
// later mentions go. The members are found by key through a table of their indices (open
// addressing, a power of two at least twice their count): a map of nodes took as long as the
// parse itself.
void settleRepeatedKeys(Members& members) {
  const std::size_t n = members.size();
  if (n < 2) return;
  constexpr std::size_t empty = static_cast<std::size_t>(-1);
  std::vector<std::size_t> slots(std::bit_ceil(2 * n), empty);
  const std::size_t mask = slots.size() - 1;
  std::vector<bool> repeat(n, false);
  bool any = false;
  for (std::size_t i = 0; i < n; ++i) {
    const std::string& key = members[i].first;
    std::size_t s = std::hash<std::string_view>{}(key)&mask;
    while (slots[s] != empty && members[slots[s]].first != key) s = (s + 1) & mask;
    if (slots[s] == empty) {
      slots[s] = i;
      continue;
    }
    members[slots[s]].second = std::move(members[i].second);
    repeat[i] = true;
    any = true;
  }
  if (!any) return;
  Members settled;
  for (std::size_t i = 0; i < n; ++i) {
    if (!repeat[i]) settled.emplace_back(members[i].first, std::move(members[i].second));
  }
  members = std::move(settled);
}

// The library's own tree builder, but for the insert into an object.
class Builder {
 public:
  explicit Builder(Json& root) : root_(root) {}

  bool null() { return put(nullptr); }
  bool boolean(bool v) { return put(v); }
  bool number_integer(Json::number_integer_t v) { return put(v); }
  bool number_unsigned(Json::number_unsigned_t v) { return put(v); }
  bool number_float(Json::number_float_t v, const Json::string_t&) { return put(v); }
  bool string(Json::string_t& v) { return put(std::move(v)); }
  bool binary(Json::binary_t& v) { return put(std::move(v)); }
  bool start_object(std::size_t) { return open(Json::object()); }
  bool key(Json::string_t& k) {
    Members& members = membersOf(*open_.back());
    members.emplace_back(std::move(k), nullptr);
    slot_ = &members.back().second;
    return true;
  }
  bool end_object() {
    settleRepeatedKeys(membersOf(*open_.back()));
    open_.pop_back();
    return true;
  }
  bool start_array(std::size_t) { return open(Json::array()); }
  bool end_array() {
    open_.pop_back();
    return true;
  }
  template <class Exception>
  bool parse_error(std::size_t, const std::string&, const Exception& e) {
    throw e;
  }

 private:
  // Where the next value goes: the root, the end of the open array, or the member just named.
  // A container stays put while it is open, since nothing is added to its parent meanwhile.
  template <class Value>
  Json* place(Value&& v) {
    if (open_.empty()) {
      root_ = Json(std::forward<Value>(v));
      return &root_;
    }
    if (open_.back()->is_array()) {
      auto& items = open_.back()->get_ref<Json::array_t&>();
      items.emplace_back(std::forward<Value>(v));
      return &items.back();
    }
    *slot_ = Json(std::forward<Value>(v));
    return slot_;
  }
  template <class Value>
  bool put(Value&& v) {
    place(std::forward<Value>(v));
    return true;
  }
  bool open(Json container) {
    open_.push_back(place(std::move(container)));
    return true;
  }

  Json& root_;
  std::vector<Json*> open_;
  Json* slot_ = nullptr;
};

}  // namespace

nlohmann::ordered_json parseOrderedJson(const std::string& text) {
  Json root;
  Builder builder(root);
  Json::sax_parse(text, &builder);
  return root;
}

}  // namespace platform
