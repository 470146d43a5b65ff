#include "WindowStrings.h"

#include "DialogStrings.h"

namespace reportwindow {

QString DialogText(uint16_t Id, const QStringList& Args)
{
    QString Text = ui::LoadDialogString(Id);
    if (Text.isEmpty())
        return Args.join(QStringLiteral(": "));
    // One pass from the left, so a "%s" inside an argument (a folder named so) stays as it is.
    QString Result;
    qsizetype From = 0;
    for (const QString& Arg : Args)
    {
        const qsizetype At = Text.indexOf(QStringLiteral("%s"), From);
        if (At < 0)
            break;
        Result += Text.mid(From, At - From) + Arg;
        From = At + 2;
    }
    return Result + Text.mid(From);
}

} // namespace reportwindow
