#include "window/form/tform1.h"

#include "window/form/colours.h"
#include "window/form/control_state.h"
#include "window/form/fonts.h"
#include "window/form/modal_dialogs.h"

#include <QLocale>

#include <exception>

namespace trmap {

using form::PlaceAt;
using form::SetFont;
using form::Weight;

namespace {

constexpr int ClientWidth = 739;
constexpr int ClientHeight = 341;
constexpr int DefaultPixels = 11;

template <class Control> Control* Create(QWidget* parent, const char* name) {
    auto* control = new Control(parent);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

QLabel* CreateLabel(QWidget* parent, const char* name, const QString& caption, int pixels,
                    QRgb colour) {
    auto* label = Create<QLabel>(parent, name);
    label->setText(caption);
    SetFont(*label, pixels, Weight::Bold, colour);
    return label;
}

form::EntryField* CreateEntryField(QWidget* parent, const char* name, QRgb colour) {
    auto* field = Create<form::EntryField>(parent, name);
    SetFont(*field, DefaultPixels, Weight::Bold, colour);
    return field;
}

form::EntryField* CreateOutputField(QWidget* parent, const char* name, QRgb colour) {
    auto* field = CreateEntryField(parent, name, colour);
    field->setReadOnly(true);
    return field;
}

QRadioButton* CreateRadioButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = Create<QRadioButton>(parent, name);
    button->setText(caption);
    SetFont(*button, DefaultPixels, Weight::Normal, form::Black);
    return button;
}

form::EtchedGroupBox* CreateGroupBox(QWidget* parent, const char* name, const QString& caption) {
    auto* box = Create<form::EtchedGroupBox>(parent, name);
    box->setTitle(caption);
    SetFont(*box, DefaultPixels, Weight::Normal, form::Black);
    return box;
}

form::LineList* CreateLineList(QWidget* parent, const char* name, QRgb colour) {
    auto* list = Create<form::LineList>(parent, name);
    SetFont(*list, 12, Weight::Bold, colour);
    return list;
}

} // namespace

TForm1::TForm1(form::UserDialogs* dialogs)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      OpenDialog1{QStringLiteral("Výstupní textový soubor"),
                  QStringLiteral("Textový soubor (*.txt *.TXT)"), QStringLiteral("txt")},
      OwnDialogs(dialogs == nullptr ? std::make_unique<form::ModalDialogs>(this) : nullptr),
      Dialogs(dialogs == nullptr ? *OwnDialogs : *dialogs) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("PŘEVOD ZEMĚPISNÝCH SOUŘADNIC"));
    setFixedSize(ClientWidth, ClientHeight);
    setFont(form::SansFont(DefaultPixels, Weight::Normal));

    CreateInputControls();
    CreateOutputControls();
    SetTabOrder();
    ConnectHandlers();
    Edit1->setFocus();

    Guarded([this] { FormCreate(); });
}

TForm1::~TForm1() = default;

void TForm1::CreateInputControls() {
    Bevel1 = Create<form::BevelFrame>(this, "Bevel1");
    PlaceAt(*Bevel1, 17, 225, 346, 97);

    GroupBox1 = CreateGroupBox(this, "GroupBox1", QStringLiteral("Parametry vstupu"));
    PlaceAt(*GroupBox1, 17, 11, 346, 145);
    GroupBox3 = CreateGroupBox(GroupBox1, "GroupBox3", QStringLiteral("Formát"));
    PlaceAt(*GroupBox3, 24, 21, 153, 113);
    RadioButton7 =
        CreateRadioButton(GroupBox3, "RadioButton7", QStringLiteral("Stupně/minuty/vteřiny"));
    PlaceAt(*RadioButton7, 16, 23, 129, 17);
    RadioButton6 = CreateRadioButton(GroupBox3, "RadioButton6", QStringLiteral("Dekadicky"));
    PlaceAt(*RadioButton6, 16, 50, 113, 17);
    RadioButton1 = CreateRadioButton(GroupBox3, "RadioButton1", QStringLiteral("Soubor"));
    PlaceAt(*RadioButton1, 16, 80, 113, 17);
    GroupBox2 = CreateGroupBox(GroupBox1, "GroupBox2", QStringLiteral("Systém"));
    PlaceAt(*GroupBox2, 184, 21, 145, 113);
    RadioButton3 = CreateRadioButton(GroupBox2, "RadioButton3", QStringLiteral("WGS84"));
    PlaceAt(*RadioButton3, 16, 24, 113, 17);
    RadioButton4 = CreateRadioButton(GroupBox2, "RadioButton4", QStringLiteral("S-JTSK"));
    PlaceAt(*RadioButton4, 16, 52, 113, 18);
    RadioButton5 = CreateRadioButton(GroupBox2, "RadioButton5", QStringLiteral("S-42"));
    PlaceAt(*RadioButton5, 17, 80, 113, 17);
    RadioButton7->setChecked(true);
    RadioButton3->setChecked(true);
    form::Disable(*RadioButton1);

    Label1 = CreateLabel(this, "Label1", QStringLiteral("Délka:"), 13, form::Maroon);
    PlaceAt(*Label1, 32, 235);
    Label2 = CreateLabel(this, "Label2", QStringLiteral("o"), 16, form::Maroon);
    PlaceAt(*Label2, 133, 228);
    Label9 = CreateLabel(this, "Label9", QStringLiteral("'"), 31, form::Maroon);
    PlaceAt(*Label9, 200, 227);
    Label11 = CreateLabel(this, "Label11", QStringLiteral("\""), 31, form::Maroon);
    PlaceAt(*Label11, 262, 228);
    Label5 = CreateLabel(this, "Label5", QStringLiteral("Šířka:"), 13, form::Maroon);
    PlaceAt(*Label5, 36, 267);
    Label8 = CreateLabel(this, "Label8", QStringLiteral("o"), 16, form::Maroon);
    PlaceAt(*Label8, 133, 261);
    Label12 = CreateLabel(this, "Label12", QStringLiteral("'"), 31, form::Maroon);
    PlaceAt(*Label12, 200, 259);
    Label10 = CreateLabel(this, "Label10", QStringLiteral("\""), 31, form::Maroon);
    PlaceAt(*Label10, 262, 259);
    Label13 = CreateLabel(this, "Label13", QStringLiteral("n.m."), 13, form::Blue);
    PlaceAt(*Label13, 39, 295, 30, 17);

    Edit1 = CreateEntryField(this, "Edit1", form::Black);
    PlaceAt(*Edit1, 86, 234, 44, 21);
    Edit2 = CreateEntryField(this, "Edit2", form::Black);
    PlaceAt(*Edit2, 149, 234, 45, 21);
    Edit3 = CreateEntryField(this, "Edit3", form::Black);
    PlaceAt(*Edit3, 215, 234, 44, 21);
    Edit8 = CreateEntryField(this, "Edit8", form::Black);
    PlaceAt(*Edit8, 86, 266, 45, 21);
    Edit9 = CreateEntryField(this, "Edit9", form::Black);
    PlaceAt(*Edit9, 150, 266, 45, 21);
    Edit10 = CreateEntryField(this, "Edit10", form::Black);
    PlaceAt(*Edit10, 215, 266, 45, 21);
    Edit11 = CreateEntryField(this, "Edit11", form::Black);
    PlaceAt(*Edit11, 86, 234, 187, 21);
    Edit12 = CreateEntryField(this, "Edit12", form::Black);
    PlaceAt(*Edit12, 86, 266, 188, 21);
    Edit13 = CreateEntryField(this, "Edit13", form::Black);
    PlaceAt(*Edit13, 86, 295, 75, 21);
    form::Hide(*Edit11);
    form::Hide(*Edit12);
    form::SetNormalBackground(*Edit13);

    Button1 = Create<form::CommandButton>(this, "Button1");
    Button1->setText(QStringLiteral("VÝPOČET"));
    SetFont(*Button1, DefaultPixels, Weight::Bold, form::Black);
    PlaceAt(*Button1, 283, 253, 75, 25);

    DrawEdge1 = Create<form::EdgeSeparator>(this, "DrawEdge1");
    PlaceAt(*DrawEdge1, 368, -3, 9, 348);
}

void TForm1::CreateOutputControls() {
    Bevel2 = Create<form::BevelFrame>(this, "Bevel2");
    PlaceAt(*Bevel2, 385, 182, 347, 55);
    Bevel3 = Create<form::BevelFrame>(this, "Bevel3");
    PlaceAt(*Bevel3, 385, 242, 348, 82);

    ListBox9 = CreateLineList(this, "ListBox9", form::Black);
    ListBox9->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PlaceAt(*ListBox9, 385, 14, 347, 20);
    ListBox10 = CreateLineList(this, "ListBox10", form::Maroon);
    PlaceAt(*ListBox10, 385, 33, 159, 88);
    ListBox11 = CreateLineList(this, "ListBox11", form::Black);
    PlaceAt(*ListBox11, 542, 33, 190, 88);

    Panel11 = Create<form::LoweredPanel>(this, "Panel11");
    PlaceAt(*Panel11, 385, 120, 347, 51);
    Label53 = CreateLabel(Panel11, "Label53", QStringLiteral("SMO - 5"), 12, form::Black);
    Label53->setAutoFillBackground(true);
    {
        QPalette palette = Label53->palette();
        palette.setColor(QPalette::Window, QColor(form::InactiveBorderGrey));
        Label53->setPalette(palette);
    }
    PlaceAt(*Label53, 18, 16, 44, 15);
    ListBox12 = CreateLineList(Panel11, "ListBox12", form::Purple);
    PlaceAt(*ListBox12, 89, -1, 257, 51);
    form::Hide(*Panel11);

    BitBtn2 = Create<form::CommandButton>(this, "BitBtn2");
    BitBtn2->setText(QStringLiteral("--> T"));
    BitBtn2->setToolTip(QStringLiteral("Výstup do textového souboru"));
    SetFont(*BitBtn2, DefaultPixels, Weight::Bold, form::Purple);
    PlaceAt(*BitBtn2, 392, 197, 38, 25);
    form::Disable(*BitBtn2);

    Label3 = CreateLabel(this, "Label3", QStringLiteral("Y-JTSK [m]"), DefaultPixels, form::Teal);
    PlaceAt(*Label3, 439, 191);
    Label4 = CreateLabel(this, "Label4", QStringLiteral("X-JTSK [m]"), DefaultPixels, form::Teal);
    PlaceAt(*Label4, 439, 217);
    Label6 =
        CreateLabel(this, "Label6", QStringLiteral("Zeměpisná délka"), DefaultPixels, form::Navy);
    PlaceAt(*Label6, 409, 253);
    Label7 =
        CreateLabel(this, "Label7", QStringLiteral("Zeměpisná šířka"), DefaultPixels, form::Navy);
    PlaceAt(*Label7, 409, 276);
    Label14 =
        CreateLabel(this, "Label14", QStringLiteral("Nadmořská výška"), DefaultPixels, form::Olive);
    PlaceAt(*Label14, 409, 299);

    Edit4 = CreateOutputField(this, "Edit4", form::Teal);
    PlaceAt(*Edit4, 521, 186, 190, 21);
    Edit5 = CreateOutputField(this, "Edit5", form::Teal);
    PlaceAt(*Edit5, 521, 212, 190, 21);
    Edit6 = CreateOutputField(this, "Edit6", form::Black);
    PlaceAt(*Edit6, 521, 248, 191, 21);
    Edit7 = CreateOutputField(this, "Edit7", form::Black);
    PlaceAt(*Edit7, 521, 272, 191, 21);
    Edit14 = CreateOutputField(this, "Edit14", form::Black);
    PlaceAt(*Edit14, 521, 296, 191, 21);
    form::SetNormalBackground(*Edit14);
}

// The SMO-5 panel takes its place in the order through its list; each radio group is one stop.
void TForm1::SetTabOrder() {
    QWidget* const order[] = {
        Edit1,        Edit2,        Edit3,        Edit8,        Edit9,        Edit10,
        ListBox9,     Button1,      ListBox10,    ListBox11,    ListBox12,    Edit4,
        Edit5,        Edit6,        Edit7,        BitBtn2,      RadioButton7, RadioButton6,
        RadioButton1, RadioButton3, RadioButton4, RadioButton5, Edit11,       Edit12,
        Edit13,       Edit14,
    };
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

void TForm1::ConnectHandlers() {
    connect(Button1, &QPushButton::clicked, this, [this] { Guarded([this] { Button1Click(); }); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { Guarded([this] { BitBtn2Click(); }); });
    connect(RadioButton7, &QRadioButton::clicked, this,
            [this] { Guarded([this] { RadioButton1Click(); }); });
    connect(RadioButton6, &QRadioButton::clicked, this,
            [this] { Guarded([this] { RadioButton2Click(); }); });
    connect(RadioButton3, &QRadioButton::clicked, this,
            [this] { Guarded([this] { RadioButton3Click(); }); });
    connect(RadioButton4, &QRadioButton::clicked, this,
            [this] { Guarded([this] { RadioButton4Click(); }); });
    connect(RadioButton5, &QRadioButton::clicked, this,
            [this] { Guarded([this] { RadioButton5Click(); }); });

    const auto onKeyPress = [this](void (TForm1::*handler)(QChar)) {
        return [this, handler](QChar key) { Guarded([&] { (this->*handler)(key); }); };
    };
    Edit1->OnKeyPress = onKeyPress(&TForm1::Edit1KeyPress);
    Edit2->OnKeyPress = onKeyPress(&TForm1::Edit2KeyPress);
    Edit3->OnKeyPress = onKeyPress(&TForm1::Edit3KeyPress);
    Edit8->OnKeyPress = onKeyPress(&TForm1::Edit8KeyPress);
    Edit9->OnKeyPress = onKeyPress(&TForm1::Edit9KeyPress);
    Edit10->OnKeyPress = onKeyPress(&TForm1::Edit10KeyPress);
    Edit11->OnKeyPress = onKeyPress(&TForm1::Edit11KeyPress);
    Edit12->OnKeyPress = onKeyPress(&TForm1::Edit12KeyPress);
    Edit13->OnKeyPress = onKeyPress(&TForm1::Edit13KeyPress);
}

template <class Handler> void TForm1::Guarded(Handler handler) noexcept {
    try {
        handler();
    } catch (const std::exception& failure) {
        ShowRunTimeError(QString::fromUtf8(failure.what()));
    } catch (...) {
        ShowRunTimeError(QStringLiteral("Unknown failure"));
    }
}

void TForm1::ShowRunTimeError(const QString& reason) noexcept {
    try {
        Dialogs.ShowErrorBox(ApplicationTitle, reason);
    } catch (...) {
        // Nothing is left to tell the user with; the window stays as it is.
    }
}

AngleFormat TForm1::SelectedFormat() const {
    return RadioButton6->isChecked() ? AngleFormat::Decimal : AngleFormat::Dms;
}

InputSystem TForm1::SelectedSystem() const {
    if (RadioButton4->isChecked()) {
        return InputSystem::Sjtsk;
    }
    if (RadioButton5->isChecked()) {
        return InputSystem::S42;
    }
    return InputSystem::Wgs84;
}

EntryTexts TForm1::EnteredTexts() const {
    return EntryTexts{
        Edit1->text().toStdString(),  Edit2->text().toStdString(),  Edit3->text().toStdString(),
        Edit8->text().toStdString(),  Edit9->text().toStdString(),  Edit10->text().toStdString(),
        Edit11->text().toStdString(), Edit12->text().toStdString(), Edit13->text().toStdString(),
    };
}

std::string TForm1::DecimalSeparator() const {
    return QLocale().decimalPoint().toStdString();
}

form::EntryField& TForm1::FirstEntryField() const {
    return SelectedFormat() == AngleFormat::Decimal ? *Edit11 : *Edit1;
}

} // namespace trmap
