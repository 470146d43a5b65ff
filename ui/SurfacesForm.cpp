#include "SurfacesForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLayout>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "Bolt.h"
#include "DialogStrings.h"
#include "IndexLabel.h"
#include "NumEdit.h"
#include "Services.h"

namespace ui {

namespace {

// mu of PN-90 by surface (rows) and treatment button; 0 where the surface hides the button.
constexpr double SlipPN90[3][4] = {
    {0.20, 0.30, 0.40, 0.45},
    {0.20, 0.45, 0, 0},
    {0.10, 0.25, 0.50, 0},
};
constexpr double SlipEC3[4] = {0.5, 0.4, 0.3, 0.2};

} // namespace

double SlipCoeffPN90(int Surface, int Button)
{
    if (Surface < 0 || Surface > 2 || Button < 0 || Button > 3)
        return 0;
    return SlipPN90[Surface][Button];
}

double SlipCoeffEC3(int Button)
{
    return Button < 0 || Button > 3 ? 0 : SlipEC3[Button];
}

int SurfaceButtonCount(int Surface)
{
    switch (Surface)
    {
    case 1:
        return 2;
    case 2:
        return 3;
    default:
        return 4;
    }
}

TSurfacesForm::TSurfacesForm(QWidget* Parent) : TVedoBaseForm(Parent)
{
    setWindowTitle("Powierzchnia");
    // A sizeable border.
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    setSizeGripEnabled(true);

    auto* Grid = new QGridLayout(ClientPanel);
    mikroLabel = new TIndexLabel(ClientPanel);
    mikroLabel->setObjectName("mikroLabel");
    mikroLabel->SetCaption(QString::fromUtf8("\u03bc ="));
    mikroNumEdit = new TNumEdit(ClientPanel);
    mikroNumEdit->setObjectName("mikroNumEdit");
    mikroNumEdit->NumType = ntRealMoreThanZero;
    mikroNumEdit->SetPositiveOnly(true);
    mikroNumEdit->SetFieldName(QString::fromUtf8("\u03bc"));
    mikroNumEdit->setFixedWidth(60);
    mikroNumEdit->OnExit = [this] { mikroNumEditExit(); };

    BezposrednioRadioButton = new QRadioButton(QString::fromUtf8("Bezpośrednio"), ClientPanel);
    BezposrednioRadioButton->setObjectName("BezposrednioRadioButton");
    BezposrednioRadioButton->setChecked(true);
    CodeRadioButton = new QRadioButton("Norma", ClientPanel);
    CodeRadioButton->setObjectName("CodeRadioButton");

    SurfaceComboBox = new QComboBox(ClientPanel);
    SurfaceComboBox->setObjectName("SurfaceComboBox");
    SurfaceComboBox->addItem(QString::fromUtf8("Nie malowana"));
    SurfaceComboBox->addItem(QString::fromUtf8("Malowana natryskowo (po śrutowaniu lub piaskowaniu)"));
    SurfaceComboBox->addItem(QString::fromUtf8("Metalizowana (po śrutowaniu lub piaskowaniu)"));
    SurfaceComboBox->hide();

    SurfaceGroupBox = new QGroupBox(ClientPanel);
    SurfaceGroupBox->setObjectName("SurfaceGroupBox");
    auto* Buttons = new QVBoxLayout(SurfaceGroupBox);
    const char* Texts[4] = {
        "Bez specjalnego przygotowania, nie zaolejona",
        "Oczyszczona ręcznie szczotką drucianą z rdzy i zgorzeliny",
        "Opalona palnikiem acetylenowo-tlenowym",
        "Śrutowana lub piaskowana",
    };
    for (int I = 0; I < 4; ++I)
    {
        auto* Button = new QRadioButton(QString::fromUtf8(Texts[I]), SurfaceGroupBox);
        Button->setObjectName(QString("Type%1RadioButton").arg(I + 1));
        Buttons->addWidget(Button);
        TypeRadioButtons[static_cast<size_t>(I)] = Button;
        connect(Button, &QRadioButton::toggled, this, [this, I](bool On) {
            if (On)
                Guarded(this, [this, I] { TypeRadioButtonClick(I); });
        });
    }
    SurfaceGroupBox->hide();

    Grid->addWidget(mikroLabel, 0, 0);
    Grid->addWidget(mikroNumEdit, 0, 1);
    Grid->addWidget(BezposrednioRadioButton, 0, 2);
    Grid->addWidget(CodeRadioButton, 1, 2);
    Grid->addWidget(SurfaceComboBox, 2, 0, 1, 3);
    Grid->addWidget(SurfaceGroupBox, 3, 0, 1, 3);
    Grid->setColumnStretch(2, 1);
    Grid->setRowStretch(4, 1);

    mikroNumEdit->SetValue(FMikro);
    resize(420, 260);

    connect(BezposrednioRadioButton, &QRadioButton::toggled, this, [this](bool On) {
        if (On)
            Guarded(this, [this] { BezposrednioRadioButtonClick(); });
    });
    connect(CodeRadioButton, &QRadioButton::toggled, this, [this](bool On) {
        if (On)
            Guarded(this, [this] { CodeRadioButtonClick(); });
    });
    connect(SurfaceComboBox, &QComboBox::activated, this,
            [this](int Index) { Guarded(this, [this, Index] { SurfaceComboBoxChange(Index); }); });
}

void TSurfacesForm::ApplyLanguage(int Language)
{
    TVedoBaseForm::ApplyLanguage(Language);
}

void TSurfacesForm::SetSlipCoeff(const TBoltCoeff& Coeff)
{
    if (const QString Name = LoadDialogString(185); !Name.isEmpty())
        mikroNumEdit->SetFieldName(Name);
    FMikro = Coeff.Value;
    mikroNumEdit->SetValue(FMikro);
    FEC3 = dynamic_cast<const TMikroCoeffEC3*>(&Coeff) != nullptr;
    if (FEC3)
    {
        SurfaceComboBox->hide();
        const char* Classes[4] = {"A", "B", "C", "D"};
        for (size_t I = 0; I < 4; ++I)
        {
            TypeRadioButtons[I]->setText(Classes[I]);
            TypeRadioButtons[I]->show();
        }
    }
    else
    {
        SurfaceComboBox->clear();
        for (uint16_t Id = 169; Id <= 171; ++Id)
            SurfaceComboBox->addItem(LoadDialogString(Id));
        SurfaceComboBox->setCurrentIndex(FSurface);
        // The surface shown at first is 0 already, so SetSurface(0) would leave the built-in
        // captions of the work language unchanged: caption it here.
        CaptionSurface(FSurface);
    }
    QRadioButton* Button = Coeff.Method == 1 ? CodeRadioButton : BezposrednioRadioButton;
    if (Button->isChecked())
    {
        // No change of the checked button: bring the controls in line all the same.
        if (Coeff.Method == 1)
            CodeRadioButtonClick();
        else
            BezposrednioRadioButtonClick();
    }
    else
        Button->setChecked(true);
}

void TSurfacesForm::StoreInto(TBoltCoeff& Coeff) const
{
    Coeff.Value = FMikro;
    Coeff.Method = FMethod;
}

void TSurfacesForm::BezposrednioRadioButtonClick()
{
    SurfaceComboBox->hide();
    SurfaceGroupBox->hide();
    mikroNumEdit->setEnabled(true);
    if (isVisible())
        mikroNumEdit->setFocus(Qt::OtherFocusReason);
    FMethod = 0;
}

void TSurfacesForm::CodeRadioButtonClick()
{
    SurfaceGroupBox->show();
    SurfaceComboBox->setVisible(!FEC3);
    mikroNumEdit->setEnabled(false);
    FMethod = 1;
}

void TSurfacesForm::SurfaceComboBoxChange(int Index)
{
    SetSurface(Index);
}

void TSurfacesForm::SetSurface(int Index)
{
    if (Index < 0 || Index > 2 || Index == FSurface)
        return;
    FSurface = static_cast<uint8_t>(Index);
    CaptionSurface(Index);
}

void TSurfacesForm::CaptionSurface(int Index)
{
    static constexpr uint16_t FirstId[3] = {172, 176, 178};
    const int Count = SurfaceButtonCount(Index);
    for (int I = 0; I < 4; ++I)
    {
        QRadioButton* Button = TypeRadioButtons[static_cast<size_t>(I)];
        if (I < Count)
            Button->setText(LoadDialogString(static_cast<uint16_t>(FirstId[Index] + I)));
        Button->setVisible(I < Count);
    }
}

void TSurfacesForm::TypeRadioButtonClick(int Button)
{
    const double Value = FEC3 ? SlipCoeffEC3(Button) : SlipCoeffPN90(FSurface, Button);
    if (Value <= 0)
        return;
    FMikro = Value;
    mikroNumEdit->SetValue(FMikro);
}

void TSurfacesForm::mikroNumEditExit()
{
    // A mu above 1 is cut to 1, and the edit shows what is stored.
    FMikro = std::min(mikroNumEdit->GetValue(), 1.0);
    mikroNumEdit->SetValue(FMikro);
}

} // namespace ui
