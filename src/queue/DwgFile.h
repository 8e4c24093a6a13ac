#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// What the program reads from a drawing file itself: the release code in its first six bytes and
// the preview picture the CAD program embeds near its start. Nothing here decodes a picture; the
// window side turns the bytes into an image.
namespace queue {

// The releases the program names, in the order of the version scan's boxes.
inline constexpr int kDwgReleaseCount = 7;

// The release code of release number index (0 to 6): "AC1009" to "AC1024".
QByteArray releaseSignature(int index);
// Its name in the version report: "R12", "R13", "R14", "R2000/2002/2003", ...
QString releaseName(int index);
// The release the first six bytes of a file name, compared without regard to case; -1 for any
// other code (newer and older releases, files that are not drawings).
int releaseIndex(const QByteArray& signature);
// The report's name for those bytes; empty when they name no release of the table.
QString releaseNameOf(const QByteArray& signature);

// Whether the first bytes look like a drawing's release code of any age ("AC1.40", "AC2.10",
// "AC1009", "AC1032", ...), and whether that release carries a preview at all (R13 and later).
bool isDrawingSignature(const QByteArray& firstBytes);
bool hasPreviewSection(const QByteArray& firstBytes);

enum class PreviewKind { Bmp, Png, Wmf };

// One picture of the preview section, as a complete file of its kind: the device-independent
// bitmap with a BMP file header put in front, the PNG and the metafile as they are stored.
struct PreviewImage {
    PreviewKind kind = PreviewKind::Bmp;
    QByteArray bytes;
    int width = 0; // from the picture's own header; 0 for a metafile
    int height = 0;
};

enum class PreviewStatus {
    Ok,          // at least one picture
    NoPreview,   // a drawing without a picture: a release before R13, or an empty preview section
    NotADrawing, // the first bytes are no release code
    Unreadable,  // the file could not be opened or read
    Malformed,   // the preview section is damaged: offsets or sizes past the end, a wrong sentinel,
                 // pictures whose headers do not add up
};

struct DwgPreview {
    PreviewStatus status = PreviewStatus::Unreadable;
    QByteArray signature;       // the first six bytes (fewer for a shorter file)
    QList<PreviewImage> images; // in the order of the section's directory
};

// Reads the preview of a drawing. Only the header, the section's directory and the pictures are
// read, each after checking that it lies inside the file; a picture larger than any preview
// (32 MiB, or more than 4096 pixels a side) is taken for damage, and so are the pictures past the
// first 32 MiB of pictures kept.
DwgPreview readDwgPreview(const QString& path);
// The same over the bytes of a whole file.
DwgPreview readDwgPreviewFromBytes(const QByteArray& file);

} // namespace queue
