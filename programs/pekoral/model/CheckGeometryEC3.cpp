// The EN 1993-1-8 detailing rules of the truss-bar joint (message group 2): the end and edge
// distances and the pitches of the bar's bolts by Table 3.3 (p2 across the force at least
// 2.4*d0). The gusset bolts and the weld throats get no message of this code.
#include "Pekoral.h"

#include "Unit.h"

void TPekoralEC3::CheckGeometry()
{
    TPekoral::CheckGeometry();
    if (BarJointKind != jkBolts)
        return;
    const TBoltsGroup& G = *BarBolts;
    const double d0 = G.Bolt->HoleDiameter();
    const uint16_t First = Diagonal->Position == 0 || Diagonal->Position == 2 ? 1 : 5;
    struct TRule
    {
        double Value;
        const char* Name;
        const char* NameHtml;
        double Factor;
        const char* Text;
        bool Applies; // a pitch needs two rows (columns) to space
    };
    const TRule Rules[] = {
        {G.EndDistance, "e1", "e{1}", 1.2, "1.2*%s", true},
        {G.RowSpacing, "p", "p", 2.2, "2.2*%s", G.Rows > 1},
        {G.EdgeDistance, "e2", "e{2}", 1.2, "1.2*%s", true},
        {G.ColumnSpacing, "p2", "p{2}", 2.4, "2.4*%s", G.Cols > 1},
    };
    for (uint16_t i = 0; i < 4; ++i)
    {
        const TRule& R = Rules[i];
        if (!R.Applies)
            continue;
        Messages->AddMessage({.MsgNo = uint16_t(First + i),
                              .Relation = relLess,
                              .Value1 = R.Value,
                              .Value2 = R.Factor * d0,
                              .Category = mgPekoralEC3,
                              .Kind = 1,
                              .Quantity = qLength,
                              .Name1 = R.Name,
                              .Name2 = LimitText(R.Text, {d0}, false),
                              .Name1Html = R.NameHtml,
                              .Name2Html = LimitText(R.Text, {d0}, true)});
    }
}
