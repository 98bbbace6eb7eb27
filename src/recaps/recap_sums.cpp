// Figures of recap rows summed in memory a month at a time and written into a new copy of their table.
#include "recaps/recap_sums.h"

#include <algorithm>

#include "xbase/dbf_field.h"
#include "xbase/number_text.h"
#include "xbase/text_functions.h"

namespace recaps {

namespace {

// The width of a whole key: the key fields' widths together.
size_t KeyWidth(const xbase::WorkArea& area, const std::vector<std::string>& fields) {
  size_t width = 0;
  for (const std::string& field : fields) width += static_cast<size_t>(std::max(area.Field(field).length, 0));
  return width;
}

}  // namespace

RecapSums::RecapSums(xbase::WorkArea& area, std::vector<std::string> keys, std::vector<std::string> figures,
                     std::vector<std::string> cleared)
    : area_(area), keys_fields_(std::move(keys)), figures_(std::move(figures)), rows_(KeyWidth(area, keys_fields_)) {
  figures_.resize(std::min(figures_.size(), kMaxFigures));
  for (const std::string& field : keys_fields_) {
    key_handles_.push_back(area_.Field(field));
    widths_.push_back(static_cast<size_t>(std::max(key_handles_.back().length, 0)));
  }
  period_field_ = area_.Field("PERIODE");
  for (const std::string& prefix : cleared) {
    ClearedFigure figure;
    for (size_t i = 0; i < kTripleFields.size(); ++i) {
      figure.names[i] = prefix + std::string(kTripleFields[i]);
      figure.fields[i] = area_.Field(figure.names[i]);
    }
    for (size_t f = 0; f < figures_.size(); ++f) {
      if (figures_[f] == prefix) figure.figure = static_cast<int>(f);
    }
    cleared_.push_back(std::move(figure));
  }
  for (size_t i = 0; i < kTripleFields.size(); ++i) {
    decimals_[i] = area_.Field(figures_.front() + std::string(kTripleFields[i])).decimals;
  }
}

void RecapSums::Add(std::initializer_list<std::string_view> key_values, size_t figure, double quantity,
                    double cartons, double value) {
  key_.clear();
  size_t field = 0;
  for (const std::string_view text : key_values) {
    const size_t width = widths_[field++];
    const std::string_view kept = text.substr(0, width);
    key_.append(kept).append(width - kept.size(), ' ');
  }
  bool added = false;
  const uint32_t row = rows_.Row(key_, &added);
  if (added) {
    sums_.emplace_back();
    written_.push_back(false);
  }
  std::array<double, 3>& sums = sums_[row][figure];
  const double parts[3] = {quantity, cartons, value};
  for (size_t i = 0; i < sums.size(); ++i) sums[i] = xbase::Round(sums[i] + parts[i], decimals_[i]);
}

bool RecapSums::InPeriod(std::string_view image) const {
  return image.substr(static_cast<size_t>(period_field_.offset), static_cast<size_t>(period_field_.length)).starts_with(period_);
}

xbase::Status RecapSums::PutSums(uint32_t row, bool appended, std::string* image) const {
  for (const ClearedFigure& cleared : cleared_) {
    for (size_t i = 0; i < kTripleFields.size(); ++i) {
      const double sum = row != kNone && cleared.figure >= 0 ? sums_[row][static_cast<size_t>(cleared.figure)][i] : 0;
      // A figure already stored is left alone (a blank one is not: it is written as 0), so that a row
      // whose figures all stand stays as it was.
      const xbase::FieldHandle& field = cleared.fields[i];
      char* bytes = image->data() + field.offset;
      const std::string_view stored(bytes, static_cast<size_t>(field.length));
      if (!appended && !xbase::IsBlank(stored) && xbase::ParseNumber(stored) == sum) continue;
      if (sum == 0) {
        cleared.zeros[i].copy(bytes, cleared.zeros[i].size());
      } else if (!xbase::EncodeNumber(sum, bytes, field.length, field.decimals)) {
        return xbase::Status::InvalidArgument(area_.table().path(), "field " + cleared.names[i] + ": the number does not fit");
      }
    }
  }
  return xbase::Status::OK();
}

xbase::Status RecapSums::Begin(const std::string& aside, std::string_view period) {
  const std::string& path = area_.table().path();
  for (size_t i = 0; i < keys_fields_.size(); ++i) {
    if (!key_handles_[i].valid()) return xbase::Status::InvalidArgument(path, "no field " + keys_fields_[i]);
  }
  if (!period_field_.valid()) return xbase::Status::InvalidArgument(path, "no field PERIODE");
  for (ClearedFigure& cleared : cleared_) {
    for (size_t i = 0; i < kTripleFields.size(); ++i) {
      const xbase::FieldHandle& field = cleared.fields[i];
      if (field.type != 'N') return xbase::Status::InvalidArgument(path, "no number field " + cleared.names[i]);
      cleared.zeros[i].assign(static_cast<size_t>(field.length), ' ');
      if (!xbase::EncodeNumber(0, cleared.zeros[i].data(), field.length, field.decimals)) {
        return xbase::Status::InvalidArgument(path, "field " + cleared.names[i] + ": the number does not fit");
      }
    }
  }
  period_ = period;
  xbase::DbfTable& table = area_.table();
  std::string header;
  xbase::Status s = table.HeaderBytes(&header);
  if (s.ok()) s = xbase::TableWriter::Create(aside, std::move(header), &copy_, table.env());
  unwritten_.assign(static_cast<size_t>(table.record_count()) + 1, false);
  // The records go over as they are, in blocks; a row of the period is noted, to be written again
  // only when its figures change (WriteMonth, ClearUnwritten). A deleted row is passed over, as the
  // walk of the period's rows passes over it.
  constexpr uint32_t kBlock = 4096;
  const size_t length = table.header().record_length;
  std::string images;
  for (uint32_t first = 1; s.ok() && first <= table.record_count(); first += kBlock) {
    const uint32_t count = std::min(kBlock, table.record_count() - first + 1);
    s = table.ReadImages(first, count, &images);
    for (uint32_t i = 0; s.ok() && i < count; ++i) {
      const std::string_view stored = std::string_view(images).substr(i * length, length);
      if (stored[0] != '*' && InPeriod(stored)) unwritten_[first + i] = true;
      s = copy_->Append(stored);
    }
  }
  return s;
}

xbase::Status RecapSums::Rewrite(uint32_t recno, std::string_view stored, uint32_t row, std::string* image) {
  image->assign(stored);
  xbase::Status s = PutSums(row, false, image);
  if (!s.ok() || *image == stored) return s;
  ++differing_;
  return copy_->Replace(recno, *image);
}

xbase::Status RecapSums::ClearUnwritten() {
  xbase::Status s;
  std::string image;
  for (uint32_t recno = 1; s.ok() && recno < unwritten_.size(); ++recno) {
    if (!unwritten_[recno]) continue;
    s = area_.GoTo(recno);
    if (s.ok()) s = Rewrite(recno, area_.table().record(), kNone, &image);
  }
  return s;
}

xbase::Status RecapSums::WriteMonth(std::string_view period_order, std::string_view month) {
  xbase::DbfTable& table = area_.table();
  xbase::Status s = area_.SetOrder(period_order);
  if (s.ok()) s = area_.Seek(month, true);
  std::string image;
  while (s.ok() && !area_.eof() && area_.Text("PERIODE").starts_with(month)) {
    key_.clear();
    for (const xbase::FieldHandle& field : key_handles_) key_ += table.Bytes(field);
    const uint32_t row = rows_.Find(key_);
    if (row != kNone && !written_[row]) {
      written_[row] = true;
      unwritten_[area_.recno()] = false;
      s = Rewrite(area_.recno(), table.record(), row, &image);
    }
    if (s.ok()) s = area_.Skip();
  }
  for (uint32_t row = 0; row < sums_.size() && s.ok(); ++row) {
    if (written_[row]) continue;
    image.assign(table.header().record_length, ' ');
    for (size_t i = 0, offset = 0; i < key_handles_.size(); offset += widths_[i++]) {
      rows_.Key(row).copy(image.data() + key_handles_[i].offset, widths_[i], offset);
    }
    s = PutSums(row, true, &image);
    if (s.ok()) s = copy_->Append(image);
    appended_ = true;
  }
  rows_.Clear();
  sums_.clear();
  written_.clear();
  return s;
}

xbase::Status RecapSums::Finish(bool* changed) {
  xbase::Status s = ClearUnwritten();
  if (s.ok()) s = copy_->Finish();
  copy_.reset();
  *changed = appended_ || differing_ > 0;
  // What the months held goes back before the index files are built.
  rows_.Release();
  std::vector<Sums>().swap(sums_);
  std::vector<bool>().swap(written_);
  std::vector<bool>().swap(unwritten_);
  return s;
}

}  // namespace recaps
