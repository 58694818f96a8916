/*
 * Builds the fixed-size About dialog: a sunken black panel holding a computed diffraction picture,
 * the product name, version and language labels, and a note, with an OK button below that accepts
 * the dialog. airyPicture draws the picture pixel by pixel from the first-order Bessel function,
 * with a separate ring spacing for each colour channel.
 */
#include "shared_ui/TAboutBox.h"

#include "shared_ui/WindowStyle.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <cmath>

using namespace ondix;

namespace {

// The picture of the About window: the Airy pattern of a circular hole in white light, brightened so the
// first rings show (intensity (2 J1(u) / u)², u = k R sin θ, with each colour's rings scaled by its
// wavelength).
QPixmap airyPicture(int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    // The centre lies between pixels when the size is even. For a size of 129 it is pixel 64.
    const double centre = (size - 1) / 2.0;
    const double wavelengths[] = { 800.0, 500.0, 400.0 }; // nm: red, green, blue
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double r = std::hypot(x - centre, y - centre);
            int channel[3];
            for (int c = 0; c < 3; ++c) {
                // Scaling by 800 divided by the wavelength gives red u = 0.3 r and blue u = 0.6 r.
                // The first dark ring of J1, at u ≈ 3.83, therefore falls about 12.8 px out in red
                // and 6.4 px out in blue.
                const double u = r * 0.3 * 800.0 / wavelengths[c];
                // At the centre, 2 J1(u)/u is 0/0, so its limit of 1 is used instead.
                const double amplitude = u < 1e-9 ? 1.0 : 2.0 * std::cyl_bessel_j(1.0, u) / u;
                const double intensity = amplitude * amplitude * 40.0;
                // The factors of 40 cancel, so the channel is |amplitude| × 408, capped at 255. It
                // saturates wherever |amplitude| is at least 0.625, which brightens the faint
                // rings.
                channel[c] = static_cast<int>(std::min(255.0, std::sqrt(intensity) * 255.0 / std::sqrt(40.0) * 1.6));
            }
            image.setPixel(x, y, qRgb(channel[0], channel[1], channel[2]));
        }
    return QPixmap::fromImage(image);
}

} // namespace

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("About"));
    setFixedSize(298, 242);
    SetGroundColour(this, colours::kNavy);

    auto *panel = new QFrame(this);
    Place(panel, "Panel1", QRect(8, 8, 282, 188));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    SetGroundColour(panel, Qt::black);

    ProgramIcon = new QLabel(panel);
    Place(ProgramIcon, "ProgramIcon", QRect(8, 8, 129, 129));
    ProgramIcon->setPixmap(airyPicture(129));
    ProgramIcon->setScaledContents(true);

    ProductName = MakeLabel(panel, "ProductName", QStringLiteral("Ondix"), QRect(150, 16, 124, 40), colours::kYellow);
    QFont big = ProductName->font();
    // Doubles the point size and adds 4; for example, 8 pt becomes 20 pt.
    big.setPointSize(big.pointSize() * 2 + 4);
    big.setItalic(false);
    ProductName->setFont(big);
    Version = MakeLabel(panel, "Version", tr("version 0.99e"), QRect(150, 70, 124, 18), colours::kSilver);
    Comments = MakeLabel(panel, "Comments", tr("ENGLISH"), QRect(150, 92, 124, 18), colours::kSilver);
    // Italic is turned off on both labels' fonts.
    for (QLabel *label : { Version, Comments }) {
        QFont font = label->font();
        font.setItalic(false);
        label->setFont(font);
    }
    auto *note
        = MakeLabel(panel, "Note", tr("Fraunhofer diffraction\nof light"), QRect(8, 144, 266, 36), colours::kSilver);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    OKButton = MakeButton(this, "OKButton", tr("OK !"), QRect(111, 206, 75, 28));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}
