#pragma once

#include <QString>

class QFont;
class QLabel;

// Captions that carry the maker's site address.
namespace SiteCaptions {

// The banner caption of the main and the reading window.
QString banner();

// Sets a caption that wraps. The site's address in it is never split over two lines: its
// hyphens are shown as hyphens no line may break at. What a screen reader reads is the
// caption as written.
void setWrapping(QLabel *label, const QString &text);
// The text a wrapping caption shows for the given caption in the given font.
QString unbrokenAddresses(const QString &text, const QFont &font);

} // namespace SiteCaptions
