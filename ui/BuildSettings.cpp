#include "BuildSettings.h"

#include "ASLink.h"

#ifndef VEDO_MAKER_WEB
#define VEDO_MAKER_WEB ""
#endif
#ifndef VEDO_MAKER_MAIL
#define VEDO_MAKER_MAIL ""
#endif

namespace ui {

QString MakerWebAddress()
{
    return QStringLiteral(VEDO_MAKER_WEB);
}

QString MakerMailAddress()
{
    return QStringLiteral(VEDO_MAKER_MAIL);
}

void ShowMakerLink(TASLink& Link, const QString& Address)
{
    Link.SetCaption(Address);
    Link.setVisible(!Address.isEmpty());
}

} // namespace ui
