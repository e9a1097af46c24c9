#pragma once
// What a window shows after its save was refused as a conflict (存檔結果::
// 衝突: the window's read is then the file as it reads now). Every window
// does it the same way:
//   - the record the user had chosen is found again in the fresh read by
//     what names it (its key), never by the place it had: another program
//     may have removed a record before it. When the file no longer holds it,
//     or holds several records of that key and none is the one the user
//     chose as it was read, the choice is dropped and the window closes the
//     form (or turns its buttons off): no button is left that does nothing
//     or writes into a place that now holds another record;
//   - the form shows the fresh read, with what the user typed kept in every
//     field the other program left as the user had read it; where the other
//     program changed a field the user typed over too, its value is shown,
//     for the user to see before repeating the edit.
#include <QString>
#include <QStringList>
#include <vector>

namespace data_store {

// A write refused because its file is damaged (a record cut off or split
// wrongly that no repair has mended yet): the file first, that nothing was
// written, what the user can do and when the program does its part. The
// goods and stock files are repaired by the program at its next load
// between sales, the repair orders by the repair window's next read (it
// asks); any other file waits for the user to mend it.
QString 損壞不寫入說明(const QString& 檔名);
// The same in a box (title "錯誤提示", stop icon).
void 告知損壞不寫入(const QString& 檔名);

// One field of a form after a refusal: 原 the field as the form was filled
// from the file, 打 as the user left it, 現 as the file reads now. The
// user's text where the user changed it and the file did not; else the
// file's.
inline const QString& 拒絕後欄(const QString& 原, const QString& 打, const QString& 現) {
  return 打 != 原 && 現 == 原 ? 打 : 現;
}

// A form's fields after a refusal (拒絕後欄 for each).
struct 拒絕後表單 {
  QStringList 欄;
  // The fields where the file's value took the place of the user's typing
  // (the user changed them and so did another program).
  std::vector<bool> 他改;
  // Whether anything the user typed is still on the form.
  bool 仍有修改 = false;
};
拒絕後表單 拒絕後欄位(const QStringList& 原, const QStringList& 打, const QStringList& 現);

// The record of the fresh read that the user had chosen: the one record of
// its key (鍵), or among several of that key the one record whose fields
// (欄, as the window shows them) are still as the user chose it. -1: the
// choice is dropped. 取(i) is record i of the 筆數 the fresh read holds.
// 原同鍵: how many records of that key the read the user chose from held;
// where several did, a lone record of the key now may be another of them
// (the one chosen gone), so it too is taken only as the user chose it.
template <class R, class 取F, class 鍵F, class 欄F>
int 找回選擇(int 筆數, 取F 取, const R& 所選, 鍵F 鍵, 欄F 欄, int 原同鍵 = 1) {
  const QString k = 鍵(所選);
  const QStringList 原欄 = 欄(所選);
  int 唯一 = -1, 同鍵 = 0, 原樣 = -1, 原樣數 = 0;
  for (int i = 0; i < 筆數; ++i) {
    const R& r = 取(i);
    if (鍵(r) != k) continue;
    ++同鍵;
    唯一 = i;
    if (欄(r) == 原欄) {
      ++原樣數;
      原樣 = i;
    }
  }
  if (同鍵 == 1 && 原同鍵 <= 1) return 唯一;
  return 原樣數 == 1 ? 原樣 : -1;
}

// Both at once: the chosen record found again (位, -1: dropped) and, when
// found, the form's fields over it. 表單 gives a record's fields as the
// form shows them; 所打 is the form as the user left it.
struct 拒絕後選擇 {
  int 位 = -1;
  拒絕後表單 表單;
};
template <class R, class 取F, class 鍵F, class 表單F>
拒絕後選擇 拒絕後重選(int 筆數, 取F 取, const R& 所選, const QStringList& 所打, 鍵F 鍵, 表單F 表單,
                    int 原同鍵 = 1) {
  拒絕後選擇 out;
  out.位 = 找回選擇(筆數, 取, 所選, 鍵, 表單, 原同鍵);
  if (out.位 >= 0) out.表單 = 拒絕後欄位(表單(所選), 所打, 表單(取(out.位)));
  return out;
}
template <class R, class 鍵F, class 表單F>
拒絕後選擇 拒絕後重選(const std::vector<R>& 現讀, const R& 所選, const QStringList& 所打, 鍵F 鍵, 表單F 表單) {
  return 拒絕後重選(
      static_cast<int>(現讀.size()), [&](int i) -> const R& { return 現讀[static_cast<size_t>(i)]; }, 所選, 所打,
      鍵, 表單);
}

}  // namespace data_store
