// Settings the build fixes: the maker's web and mail addresses (empty unless the build sets
// VEDO_MAKER_WEB and VEDO_MAKER_MAIL; the link labels then hide).
#pragma once

#include <QString>

namespace ui {

QString MakerWebAddress();
QString MakerMailAddress();

class TASLink;
// Shows Address on Link and makes the link visible, or hides it when the address is empty.
void ShowMakerLink(TASLink& Link, const QString& Address);

} // namespace ui
