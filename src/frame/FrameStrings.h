// The captions of the default system menu's items (the menu compares a
// clicked item's caption with them to know what to do).
#pragma once

#include <string_view>

inline constexpr std::u16string_view SVxMaximize = u"最大化";
inline constexpr std::u16string_view SVxMinimize = u"最小化";
inline constexpr std::u16string_view SVxClose = u"关闭";
inline constexpr std::u16string_view SVxRollup = u"上卷";
inline constexpr std::u16string_view SVxRestore = u"还原";
inline constexpr std::u16string_view SVxMinToTray = u"隐藏";
