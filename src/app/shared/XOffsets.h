#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <variant>
#include <vector>

namespace app {

// An xOffset column: one value for every item of the row, or one per item. Wrapped so that a
// row can write its values bare, `-10` or `{-20, -25}` (a variant takes neither an int nor a
// braced list).
struct XOffsets {
  XOffsets(double all) : value(all) {}
  XOffsets(std::initializer_list<double> each) : value(std::vector<double>(each)) {}
  std::variant<double, std::vector<double>> value;

  // The offset of each of `count` items; std::nullopt when the row gives another number.
  std::optional<std::vector<double>> forEach(std::size_t count) const {
    if (const auto* all = std::get_if<double>(&value)) return std::vector<double>(count, *all);
    const auto& each = std::get<std::vector<double>>(value);
    if (each.size() != count) return std::nullopt;
    return each;
  }
};

}  // namespace app
