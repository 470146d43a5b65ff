#include "VerifGeometryForm.h"

#include <QAbstractListModel>
#include <QComboBox>
#include <QFontInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <exception>

#include "ASLink.h"
#include "BuildSettings.h"
#include "DialogStrings.h"
#include "GeometryMessages.h"
#include "Global.h"
#include "HtmlHelp.h"
#include "Services.h"

namespace ui {

namespace {

// Dialog strings of the window.
constexpr uint16_t dsCaption = 19;
constexpr uint16_t dsHelpHint = 35;
constexpr uint16_t dsClose = 129; // the list is only read: its button closes it
constexpr uint16_t dsBolts = 104;
constexpr uint16_t dsWelds = 105;
constexpr uint16_t dsDimensions = 106;
constexpr uint16_t dsAll = 107;
constexpr uint16_t dsErrorType = 130;
constexpr uint32_t HelpGlyph = 646;

// The list's font: 11 pixels, the height of the suite's 8-point dialog font on the screens the
// pictures were drawn for.
constexpr int ListFontPixels = 11;

QRect ToQRect(const TRowRect& R)
{
    return QRect(R.Left, R.Top, R.Width, R.Height);
}

// The condition's rectangle as the mark-up drawing sees it: runs from its top left corner,
// clipped to it.
class TPainterCanvas : public TMarkupCanvas
{
public:
    TPainterCanvas(QPainter& Painter, const QRect& Rect) : P(Painter), R(Rect) {}
    int FontPixelHeight() const override { return QFontInfo(P.font()).pixelSize(); }
    int TextWidth(const std::string& Text) const override
    {
        return P.fontMetrics().horizontalAdvance(QString::fromStdString(Text));
    }
    void DrawText(int X, int Y, const std::string& Text) override
    {
        const QString S = QString::fromStdString(Text);
        const QRect Box(R.left() + X, R.top() + Y, P.fontMetrics().horizontalAdvance(S) + 1, P.fontMetrics().height());
        P.drawText(Box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, S);
    }

private:
    QPainter& P;
    QRect R;
};

class TRowsDelegate : public QStyledItemDelegate
{
public:
    TRowsDelegate(const TVerifGeometryForm& Form, QObject* Parent) : QStyledItemDelegate(Parent), F(Form) {}
    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        Painter->save();
        if (Option.state & QStyle::State_Selected)
        {
            Painter->fillRect(Option.rect, Option.palette.highlight());
            Painter->setPen(Option.palette.color(QPalette::HighlightedText));
        }
        else
        {
            Painter->fillRect(Option.rect, Option.palette.base());
            Painter->setPen(Option.palette.color(QPalette::Text));
        }
        F.PaintRow(*Painter, Option.rect, Index.row());
        Painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex&) const override
    {
        return QSize(Option.rect.width(), MessageRowHeight);
    }

private:
    const TVerifGeometryForm& F;
};

} // namespace

// The list's view of the rows: one item per row, its text for accessibility and tests.
class TGeometryRowsListModel : public QAbstractListModel
{
public:
    TGeometryRowsListModel(const TGeometryRowModel& Rows, QObject* Parent) : QAbstractListModel(Parent), R(Rows) {}
    int rowCount(const QModelIndex& Parent = {}) const override { return Parent.isValid() ? 0 : R.RowCount(); }
    QVariant data(const QModelIndex& Index, int Role) const override
    {
        if (Role != Qt::DisplayRole || !Index.isValid())
            return {};
        return QString::fromStdString(R.RowText(Index.row()));
    }
    void BeginRebuild() { beginResetModel(); }
    void EndRebuild() { endResetModel(); }

private:
    const TGeometryRowModel& R;
};

TVerifGeometryForm::TVerifGeometryForm(QWidget* Owner, const TGeometryMessages& Messages)
    : QDialog(Owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      FRows(Messages)
{
    setObjectName("VerifGeometryForm");
    setWindowTitle(ui::LoadDialogString(dsCaption));
    resize(913, 513);
    setMinimumSize(695, 300);
    setSizeGripEnabled(false);

    MainPanel = new QFrame(this);
    MainPanel->setObjectName("MainPanel");
    MainPanel->setFixedHeight(34);
    ErrorTypeLabel = new QLabel(ui::LoadDialogString(dsErrorType), MainPanel);
    ErrorTypeLabel->setObjectName("ErrorTypeLabel");
    MainComboBox = new QComboBox(MainPanel);
    MainComboBox->setObjectName("MainComboBox");
    for (uint16_t Id : {dsAll, dsBolts, dsWelds, dsDimensions})
        MainComboBox->addItem(ui::LoadDialogString(Id));
    MainComboBox->setCurrentIndex(0);
    MainComboBox->setMinimumWidth(160);
    LinkLabel = new ui::TASLink(MainPanel);
    LinkLabel->setObjectName("LinkLabel");
    LinkLabel->SetURLType(ui::utHttp);
    LinkLabel->SetShadowSize(0);
    LinkLabel->SetFontColor(Qt::blue);
    ui::ShowMakerLink(*LinkLabel, ui::MakerWebAddress());
    HelpBitBtn = new QPushButton(MainPanel);
    HelpBitBtn->setObjectName("HelpBitBtn");
    ui::AddHelpKey(*this, *HelpBitBtn);
    HelpBitBtn->setFixedSize(29, 29);
    HelpBitBtn->setAutoDefault(false);
    HelpBitBtn->setToolTip(ui::LoadDialogString(dsHelpHint));
    const QPixmap Glyph = ui::LoadBitmap(BitmapLib.get(), HelpGlyph);
    if (Glyph.isNull())
        HelpBitBtn->setText("?");
    else
    {
        HelpBitBtn->setIcon(Glyph);
        HelpBitBtn->setIconSize(Glyph.size().boundedTo(QSize(23, 23)));
    }
    CancelBitBtn = new QPushButton(ui::LoadDialogString(dsClose), MainPanel);
    CancelBitBtn->setObjectName("CancelBitBtn");
    CancelBitBtn->setAutoDefault(false);

    auto* Top = new QHBoxLayout(MainPanel);
    Top->setContentsMargins(8, 2, 8, 2);
    Top->addWidget(ErrorTypeLabel);
    Top->addWidget(MainComboBox);
    Top->addSpacing(16);
    Top->addWidget(LinkLabel, 0, Qt::AlignVCenter);
    Top->addStretch(1);
    Top->addWidget(HelpBitBtn);
    Top->addWidget(CancelBitBtn);

    ErrorsListBox = new QListView(this);
    ErrorsListBox->setObjectName("ErrorsListBox");
    QFont ListFont = font();
    ListFont.setPixelSize(ListFontPixels);
    ErrorsListBox->setFont(ListFont);
    ErrorsListBox->setUniformItemSizes(true);
    ErrorsListBox->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ErrorsListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    FListModel = new TGeometryRowsListModel(FRows, this);
    ErrorsListBox->setModel(FListModel);
    ErrorsListBox->setItemDelegate(new TRowsDelegate(*this, ErrorsListBox));

    MainStatusBar = new QStatusBar(this);
    MainStatusBar->setObjectName("MainStatusBar");
    const auto Texts = StatusTexts(FRows.Counts(), {ui::LoadDialogStringUtf8(dsAll), ui::LoadDialogStringUtf8(dsBolts),
                                                    ui::LoadDialogStringUtf8(dsWelds),
                                                    ui::LoadDialogStringUtf8(dsDimensions)});
    for (size_t I = 0; I < StatusPanels.size(); ++I)
    {
        StatusPanels[I] = new QLabel(QString::fromStdString(Texts[I]), MainStatusBar);
        StatusPanels[I]->setObjectName(QString("StatusPanel%1").arg(I));
        // Four equal panels, as wide as a quarter of the bar each.
        MainStatusBar->addWidget(StatusPanels[I], 1);
    }

    auto* Main = new QVBoxLayout(this);
    Main->setContentsMargins(0, 0, 0, 0);
    Main->setSpacing(0);
    Main->addWidget(MainPanel);
    Main->addWidget(ErrorsListBox, 1);
    Main->addWidget(MainStatusBar);

    connect(CancelBitBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBitBtn, &QPushButton::clicked, this, [this] { ui::Guarded(this, [this] { HelpBitBtnClick(); }); });
    // Only the user's choice runs the handler, as a change from code would not.
    connect(MainComboBox, &QComboBox::activated, this,
            [this](int Index) { ui::Guarded(this, [this, Index] { MainComboBoxChange(Index); }); });
}

TVerifGeometryForm::~TVerifGeometryForm() = default;

void TVerifGeometryForm::SetFilter(uint8_t Kind)
{
    if (Kind == FRows.Filter())
        return;
    FListModel->BeginRebuild();
    FRows.SetFilter(Kind);
    FListModel->EndRebuild();
    ErrorsListBox->viewport()->update();
}

void TVerifGeometryForm::MainComboBoxChange(int Index)
{
    if (Index >= 0 && Index <= mfDimensions)
        SetFilter(static_cast<uint8_t>(Index));
}

void TVerifGeometryForm::HelpBitBtnClick()
{
    ui::ShowHtmlHelp(this, ui::HelpFile, ui::HH_HELP_CONTEXT, GeometryHelpContext);
}

QPixmap TVerifGeometryForm::Picture(uint16_t Id) const
{
    auto Found = FPictures.find(Id);
    if (Found == FPictures.end())
        // A picture the library lacks comes back empty, with its one warning: a row that
        // repaints never raises or repeats it.
        Found = FPictures.emplace(Id, ui::LoadBitmap(ErrorBitmapLib.get(), Id)).first;
    return Found->second;
}

void TVerifGeometryForm::PaintRow(QPainter& Painter, const QRect& Rect, int Row) const
{
    try
    {
        Painter.save();
        Painter.setClipRect(Rect);
        QFont Font = ErrorsListBox ? ErrorsListBox->font() : font();
        Painter.setFont(Font);
        const TError* Message = FRows.Message(Row);
        const QPixmap Pix = Picture(Message ? Message->PictureId : NoMessagePicture);
        if (!Message)
        {
            // The "OK" row: the picture alone, at the left edge.
            if (!Pix.isNull())
                Painter.drawPixmap(Rect.left(), Rect.top() + 1, Pix);
            Painter.restore();
            return;
        }
        const int FontPixels = QFontInfo(Font).pixelSize();
        const TRowLayout Layout = LayoutMessageRow({Rect.left(), Rect.top(), Rect.width(), Rect.height()},
                                                   Pix.width(), Pix.height(), FontPixels);
        Painter.drawText(ToQRect(Layout.Text), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         QString::fromStdString(FRows.RowText(Row)));
        if (!Pix.isNull())
            Painter.drawPixmap(ToQRect(Layout.Picture), Pix);
        std::string Condition;
        try
        {
            Condition = Message->GetScreenText();
        }
        catch (const std::exception&)
        {
            // No units yet: the row shows its text and picture only.
        }
        const QRect C = ToQRect(Layout.Condition);
        // The condition's rectangle clips, widened by the shift of a raised or lowered run
        // so that an exponent or an index is not cut off.
        const int Shift = MarkupShift(FontPixels);
        Painter.setClipRect(C.adjusted(0, -Shift, 0, Shift).intersected(Rect));
        TPainterCanvas Canvas(Painter, C);
        DrawMarkupText(Condition, Canvas);
        Painter.restore();
    }
    catch (const std::exception&)
    {
        // Painting never raises out of the list.
        Painter.restore();
    }
}

void ShowGeometryMessages(QWidget* Parent, const TGeometryMessages& Messages)
{
    TVerifGeometryForm Form(Parent, Messages);
    ui::CurrentServices().Exec(Form);
}

} // namespace ui
