// Fixed-width keys held one after the other in one block, each given a row number in the order it was
// first added: the lookup of a posting that meets hundreds of thousands of keys, without a node or a
// string of its own for each.
#ifndef PALUNDA_RECAPS_KEYED_ROWS_H_
#define PALUNDA_RECAPS_KEYED_ROWS_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace recaps {

class KeyedRows {
 public:
  static constexpr uint32_t kNone = UINT32_MAX;

  // Keys of `width` bytes.
  explicit KeyedRows(size_t width);

  // The row of `key` (`width` bytes), added as the next row when it is new; `*added` tells which.
  uint32_t Row(std::string_view key, bool* added);
  // The row of `key`, or kNone.
  uint32_t Find(std::string_view key) const;
  // The key of `row`.
  std::string_view Key(uint32_t row) const { return std::string_view(keys_).substr(row * width_, width_); }
  size_t size() const { return count_; }

  // Forgets every key, keeping the room they took for the next ones.
  void Clear();
  // Forgets every key and gives the room back.
  void Release();

 private:
  // Where `key` is in slots_, or the free slot where it would go.
  size_t Slot(std::string_view key) const;
  void Grow();

  size_t width_;
  size_t count_ = 0;
  std::string keys_;
  std::vector<uint32_t> slots_;  // open addressing over the rows: row + 1, 0 for a free slot
};

}  // namespace recaps

#endif  // PALUNDA_RECAPS_KEYED_ROWS_H_
