#pragma once
// The upgrade of the older settings file "\設定.dll".

namespace data_store {

// Converts "\設定.dll" into 設定資料.bat and ends the program. Returns only
// on failure, after a message; the old file is then gone (a copy is kept as
// "\設定_修復前備份.dll") and the settings file is as it was before. When
// either file is there but cannot be read, that is told and nothing changes.
void 升級設定資料();

}  // namespace data_store
