#include "ConnectionFrame.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "Connection.h"
#include "DialogStrings.h"
#include "ElementConnectionFrame.h"

namespace ui {

namespace {

QList<TElementConnectionFrame*> ElementFrames(QWidget& Frame)
{
    return Frame.findChildren<TElementConnectionFrame*>(Qt::FindDirectChildrenOnly);
}

} // namespace

TConnectionFrame::TConnectionFrame(QWidget* Parent) : TVedoFrame(Parent)
{
    CategoryLabel = new QLabel(QStringLiteral("Kategoria połączenia"), this);
    CategoryLabel->setObjectName("CategoryLabel");
    CategoryComboBox = new QComboBox(this);
    CategoryComboBox->setObjectName("CategoryComboBox");
    CategoryComboBox->addItems({"A", "B", "C"});
    NodeLabel = new QLabel(QStringLiteral("Węzeł"), this);
    NodeLabel->setObjectName("NodeLabel");
    NodeLabel->hide();
    NodeNumberStaticText = new QLabel(QStringLiteral("%d"), this);
    NodeNumberStaticText->setObjectName("NodeNumberStaticText");
    QFont Bold = NodeNumberStaticText->font();
    Bold.setBold(true);
    NodeNumberStaticText->setFont(Bold);
    NodeNumberStaticText->setAlignment(Qt::AlignCenter);
    NodeNumberStaticText->setFrameShape(QFrame::Box);
    NodeNumberStaticText->setAutoFillBackground(true);
    QPalette Aqua = NodeNumberStaticText->palette();
    Aqua.setColor(QPalette::Window, QColor(0, 255, 255));
    NodeNumberStaticText->setPalette(Aqua);
    NodeNumberStaticText->hide();

    auto* Layout = new QGridLayout(this);
    Layout->addWidget(CategoryLabel, 0, 0);
    Layout->addWidget(CategoryComboBox, 0, 1);
    Layout->addWidget(NodeLabel, 0, 2);
    Layout->addWidget(NodeNumberStaticText, 0, 3);
    Layout->setColumnStretch(4, 1);
    Layout->setRowStretch(1, 1);

    connect(CategoryComboBox, &QComboBox::activated, this, [this] { CategoryComboBoxChange(); });
}

void TConnectionFrame::SetCategory(uint8_t Category)
{
    if (Category == CategoryCache)
        return;
    CategoryCache = Category;
    Connection->Category = Category;
    for (TElementConnectionFrame* Frame : ElementFrames(*this))
        Frame->SetCategory(Category);
}

void TConnectionFrame::SetCode(uint8_t ACode)
{
    if (ACode == Code)
        return;
    Code = ACode;
    for (TElementConnectionFrame* Frame : ElementFrames(*this))
        Frame->SetCode(ACode);
}

void TConnectionFrame::SetConnection(TConnection* AConnection)
{
    Connection = AConnection;
}

void TConnectionFrame::ShowConnection()
{
    // Showing never changes the connection: the category applied is its own, whatever row
    // the list can show for it.
    const uint8_t Category = Connection->Category;
    if (Category >= CategoryBase && Category - CategoryBase < CategoryComboBox->count())
        CategoryComboBox->setCurrentIndex(Category - CategoryBase);
    SetCategory(Category);
    for (TElementConnectionFrame* Frame : ElementFrames(*this))
        Frame->ShowBoltsGroups();
}

void TConnectionFrame::CategoryComboBoxChange()
{
    const int Index = CategoryComboBox->currentIndex();
    if (Index >= 0)
        SetCategory(static_cast<uint8_t>(Index + CategoryBase));
}

void WidenForPages(QWidget& Frame)
{
    for (QWidget* Child : Frame.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (Child->x() > DesignedPageWidth)
            Child->move(Child->x() + PageWidening, Child->y());
    Frame.resize(Frame.width() + PageWidening, Frame.height());
}

void TConnectionFrame::ApplyLanguage(int NewLanguage)
{
    // Every call captions: the first one, in Polish, replaces the built-in texts too.
    Language = NewLanguage;
    CategoryLabel->setText(LoadDialogString(54));
    for (TElementConnectionFrame* Frame : ElementFrames(*this))
        Frame->ApplyLanguage(NewLanguage);
}

void TConnectionFrame::SetSkinStyle(int Style)
{
    if (Style == SkinStyle)
        return;
    TVedoFrame::SetSkinStyle(Style);
}

} // namespace ui
