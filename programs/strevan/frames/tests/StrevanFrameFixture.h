// The Strevan frame tests: a PN-90 beam-to-girder connection with IPE sections, a dialog
// library that answers "#id", and a few drives of the controls.
#pragma once

#include <QListWidget>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "BeamToGirderColumn.h"
#include "NumEdit.h"
#include "ResourceLibrary.h"
#include "Stream.h"
#include "UiFixture.h"

namespace strevantest {

// Every string is its own id: "#58".
class THashLibrary : public TResourceLibrary
{
public:
    std::string Name() const override { return "hash"; }
    std::optional<std::string> String(uint32_t Id) const override { return "#" + std::to_string(Id); }
    std::optional<std::vector<uint8_t>> Picture(uint32_t) const override { return std::nullopt; }
};

class TStrevanFixture : public uitest::TUiFixture
{
protected:
    void SetUp() override
    {
        TUiFixture::SetUp();
        C = std::make_unique<TBeamToGirderColumnPN90>();
    }

    // Types Text into Edit and leaves it as the focus change does; false after a refusal.
    static bool Leave(ui::TNumEdit* Edit, const QString& Text)
    {
        Edit->setText(Text);
        return Edit->Commit();
    }
    // The transfer bytes: every field of the connection and its parts.
    static std::vector<uint8_t> Snapshot(TBeamToGirderColumn& Connection)
    {
        TMemoryStream S;
        Connection.WriteTo(S);
        return S.Bytes();
    }
    static QStringList Rows(const QListWidget& List)
    {
        QStringList Texts;
        for (int I = 0; I < List.count(); ++I)
            Texts << List.item(I)->text();
        return Texts;
    }

    std::unique_ptr<TBeamToGirderColumnPN90> C;
};

} // namespace strevantest
