/*
 * Lays one action's pending rows over the stock and goods tables: lookups try the kept copies
 * first and fall back to the table, edits touch only the copies, and 套用 moves them all in.
 */
#include "data_store/table_changes.h"

#include <utility>

namespace data_store {

const 庫存批& 表格變更::批(int j) const {
  // With 100 lots in the table and two added, slot 101 is 新批_[1].
  const int n = 庫存商品筆數;
  if (j >= n && j - n < static_cast<int>(新批_.size())) return 新批_[static_cast<size_t>(j - n)];
  if (!批_.empty()) {
    const auto it = 批_.find(j);
    if (it != 批_.end()) return it->second;
  }
  // Read as const, since the other operator[] would grow the table for a slot never written.
  return std::as_const(庫存商品表)[j];
}

庫存批& 表格變更::改批(int j) {
  const int n = 庫存商品筆數;
  // This reference holds only until the next 加批, which may move the vector's rows.
  if (j >= n && j - n < static_cast<int>(新批_.size())) return 新批_[static_cast<size_t>(j - n)];
  const auto [it, made] = 批_.try_emplace(j);
  if (made) it->second = std::as_const(庫存商品表)[j];
  return it->second;
}

void 表格變更::加批(庫存批 批) { 新批_.push_back(std::move(批)); }

int 表格變更::庫存筆數() const { return 庫存商品筆數 + static_cast<int>(新批_.size()); }

const 出售商品& 表格變更::商品(int s) const {
  if (!商品_.empty()) {
    const auto it = 商品_.find(s);
    if (it != 商品_.end()) return it->second;
  }
  return std::as_const(出售商品表)[s];
}

出售商品& 表格變更::改商品(int s) {
  const auto [it, made] = 商品_.try_emplace(s);
  if (made) it->second = std::as_const(出售商品表)[s];
  return it->second;
}

namespace {

// Lot j's pick row as a load gives it.
void 放入品名(int j, const 庫存批& 批) {
  const 品名& p = std::as_const(庫存品名表)[j];
  if (p.物品類別 == 批.物品類別 && p.商品名稱 == 批.商品名稱 && p.規格名稱 == 批.規格名稱) return;
  庫存品名表[j] = {批.物品類別, 批.商品名稱, 批.規格名稱};
}

}  // namespace

void 表格變更::套用() {
  for (auto& [j, 批] : 批_) {
    // Before the move, which takes the texts out of 批.
    放入品名(j, 批);
    庫存商品表[j] = std::move(批);
  }
  const int n = 庫存商品筆數;
  for (size_t k = 0; k < 新批_.size(); ++k) {
    const int j = n + static_cast<int>(k);
    放入品名(j, 新批_[k]);
    庫存商品表[j] = std::move(新批_[k]);
  }
  庫存商品筆數 = n + static_cast<int>(新批_.size());
  for (auto& [s, 商品] : 商品_) 出售商品表[s] = std::move(商品);
  // Left in place, two lots added to 100 would make 庫存筆數 say 104.
  批_.clear();
  新批_.clear();
  商品_.clear();
}

}  // namespace data_store
