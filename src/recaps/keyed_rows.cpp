// Fixed-width keys held flat, with an open-addressing table over them.
#include "recaps/keyed_rows.h"

#include <algorithm>
#include <functional>

namespace recaps {

namespace {

constexpr size_t kFirstSlots = 1024;

}  // namespace

KeyedRows::KeyedRows(size_t width) : width_(width), slots_(kFirstSlots, 0) {}

size_t KeyedRows::Slot(std::string_view key) const {
  const size_t mask = slots_.size() - 1;
  size_t at = std::hash<std::string_view>{}(key) & mask;
  while (slots_[at] != 0 && Key(slots_[at] - 1) != key) at = (at + 1) & mask;
  return at;
}

uint32_t KeyedRows::Row(std::string_view key, bool* added) {
  const size_t slot = Slot(key);
  *added = slots_[slot] == 0;
  if (!*added) return slots_[slot] - 1;
  const uint32_t row = static_cast<uint32_t>(count_++);
  keys_.append(key);
  slots_[slot] = row + 1;
  // At most half the slots taken keeps the probes short.
  if (2 * count_ > slots_.size()) Grow();
  return row;
}

uint32_t KeyedRows::Find(std::string_view key) const {
  const size_t slot = Slot(key);
  return slots_[slot] == 0 ? kNone : slots_[slot] - 1;
}

void KeyedRows::Grow() {
  slots_.assign(slots_.size() * 2, 0);
  const size_t mask = slots_.size() - 1;
  for (uint32_t row = 0; row < count_; ++row) {
    size_t at = std::hash<std::string_view>{}(Key(row)) & mask;
    while (slots_[at] != 0) at = (at + 1) & mask;
    slots_[at] = row + 1;
  }
}

void KeyedRows::Clear() {
  count_ = 0;
  keys_.clear();
  std::fill(slots_.begin(), slots_.end(), 0);
}

void KeyedRows::Release() {
  count_ = 0;
  std::string().swap(keys_);
  std::vector<uint32_t>(kFirstSlots, 0).swap(slots_);
}

}  // namespace recaps
