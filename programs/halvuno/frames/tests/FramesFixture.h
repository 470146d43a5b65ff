// The Halvuno frame tests: the recording services, the real calculation server registered
// into a registry of the test's own (the joints create their server objects), a new PN-90
// joint, and a few drives of the controls.
#pragma once

#include <QTableWidget>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "Halvuno.h"
#include "NumEdit.h"
#include "ServerFixture.h"
#include "Stream.h"
#include "TempRegistry.h"
#include "UiFixture.h"

namespace halvunotest {

class TFramesFixture : public uitest::TUiFixture
{
protected:
    void SetUp() override
    {
        TUiFixture::SetUp();
        ASSERT_NE(ServerModule.Handle, nullptr);
        ASSERT_EQ(ServerModule.CallExport("DllRegisterServer"), vcom::S_OK) << vcom::TakeErrorText();
        J = std::make_unique<THalvunoPN90>();
    }
    void TearDown() override
    {
        J.reset();
        TUiFixture::TearDown();
    }

    // Types Text into Edit and leaves it as the focus change does; false after a refusal.
    static bool Leave(ui::TNumEdit* Edit, const QString& Text)
    {
        Edit->setText(Text);
        return Edit->Commit();
    }
    // The transfer bytes: every field of the joint and its parts.
    static std::vector<uint8_t> Snapshot(THalvuno& Joint)
    {
        TMemoryStream S;
        Joint.WriteTo(S);
        return S.Bytes();
    }
    static QStringList Column(const QTableWidget& Grid)
    {
        QStringList Texts;
        for (int R = 0; R < Grid.rowCount(); ++R)
            Texts << (Grid.item(R, 1) ? Grid.item(R, 1)->text() : QString());
        return Texts;
    }
    // The text of the last box, or empty.
    QString LastBox() const { return Fake.Boxes.empty() ? QString() : Fake.Boxes.back().Text; }

    vcom::test::TempRegistry Registry;
    usterna::testing::ModuleHandle ServerModule;
    std::unique_ptr<THalvunoPN90> J;
};

} // namespace halvunotest
