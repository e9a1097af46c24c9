#pragma once
// The three web pages the settings window opens in the system's browser:
// small pages that ship with the program, installed in the program folder's
// "說明" folder (copied there by the build).
#include <QString>
#include <array>

namespace system_windows {

struct 網頁 {
  QString 名稱;  // the choice's caption in the settings window
  QString 路徑;  // program path of the page
};

inline const std::array<網頁, 3> 網頁表 = {{
    {QStringLiteral("使用說明"), QStringLiteral("\\說明\\guide.html")},
    {QStringLiteral("常見問題"), QStringLiteral("\\說明\\questions.html")},
    {QStringLiteral("關於本程式"), QStringLiteral("\\說明\\about.html")},
}};

// The address handed to the browser: a file address of the page in the
// program folder.
QString 網頁位址(int 索引);

}  // namespace system_windows
