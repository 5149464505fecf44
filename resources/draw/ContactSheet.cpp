/*
 * Turns pictures into tiles, cutting film strips into frames, then measures the width, places the
 * tiles and paints headings, pictures and labels. The steps depend on each other: the width
 * decides where rows wrap, and the wrapped rows decide the height, so the sheet image can be
 * created only after the layout.
 */
#include "ContactSheet.h"

#include <QFileInfo>
#include <QFont>
#include <QPainter>
#include <algorithm>

namespace vexa::artwork {
namespace {

constexpr int kMargin = 24;
constexpr int kGap = 16;
constexpr int kLabelHeight = 22;
constexpr int kHeadingHeight = 34;
const QColor kLabelColour{200, 204, 206};

struct Tile {
  QImage image;
  QString label;
  QColor sitsOn;
  bool touchesPrevious = false;
  bool startsRun = false;  // the first of pictures shown touching, which start a row together
  QString group;
  QPoint position{};  // filled in by the layout, in sheet pixels
};

QString groupOf(const Picture& picture) {
  return picture.path.section('/', 0, 0);
}

std::vector<Tile> tilesOf(const Pictures& pictures) {
  std::vector<Tile> tiles;
  for (const Picture& picture : pictures) {
    const QString name = QFileInfo(picture.path).completeBaseName();
    // A tiling picture joins the tile before it only when group and size both match, so 16 x 22
    // digits followed by 32 x 45 digits form two runs.
    const bool continuesRun = picture.tiles && !tiles.empty() &&
                              tiles.back().group == groupOf(picture) &&
                              tiles.back().image.size() == picture.image.size();
    if (picture.frameHeight > 0) {
      // Whole frames only: rows left over below the last full frame are not shown.
      const int frames = picture.image.height() / picture.frameHeight;
      for (int i = 0; i < frames; ++i) {
        tiles.push_back({.image = picture.image.copy(0, i * picture.frameHeight,
                                                     picture.image.width(), picture.frameHeight),
                         .label = QStringLiteral("%1 %2").arg(name).arg(i),
                         .sitsOn = picture.sitsOn,
                         .group = groupOf(picture)});
      }
    } else {
      tiles.push_back({.image = picture.image,
                       .label = name,
                       .sitsOn = picture.sitsOn,
                       .touchesPrevious = continuesRun,
                       .startsRun = picture.tiles && !continuesRun,
                       .group = groupOf(picture)});
    }
  }
  return tiles;
}

// Places the tiles row by row; a new group starts a new row under its heading. Returns the
// height of the sheet.
int layOut(std::vector<Tile>& tiles, int scale, int width,
           std::vector<std::pair<QString, int>>& headings) {
  int x = kMargin;
  int y = kMargin;
  int rowHeight = 0;
  QString group;
  for (Tile& tile : tiles) {
    const QSize size = tile.image.size() * scale;
    const bool newGroup = tile.group != group;
    const int gap = tile.touchesPrevious ? 0 : kGap;
    // A run starts on a fresh row because the sheet is only sure to hold it from the left margin;
    // begun further right, it could wrap in the middle.
    if (newGroup || tile.startsRun || x + gap + size.width() > width - kMargin) {
      // The row height is 0 only before the first row, so the first heading sits right at the top
      // margin with no gap above it.
      y += rowHeight + (rowHeight > 0 ? kGap : 0);
      x = kMargin;
      rowHeight = 0;
      if (newGroup) {
        headings.emplace_back(tile.group, y);
        y += kHeadingHeight;
        group = tile.group;
      }
    } else if (x > kMargin) {
      x += gap;
    }
    tile.position = {x, y};
    x += size.width();
    // The label's height is counted in, so the next row starts below the labels of this one.
    rowHeight = std::max(rowHeight, size.height() + kLabelHeight);
  }
  return y + rowHeight + kMargin;
}

// Wide enough for the widest picture or run of touching pictures.
int sheetWidth(const std::vector<Tile>& tiles, int scale) {
  int widest = 0;
  int run = 0;
  for (const Tile& tile : tiles) {
    // A touching tile extends the current run and any other starts a new one. For example, 25
    // touching tiles 32 wide at scale 4 make 3200, giving a sheet of 3248; the last tile then ends
    // at 3224, exactly at the right margin, and does not wrap.
    run = (tile.touchesPrevious ? run : 0) + tile.image.width() * scale;
    widest = std::max(widest, run);
  }
  return widest + 2 * kMargin;
}

}  // namespace

QImage contactSheet(const Pictures& pictures, int scale) {
  std::vector<Tile> tiles = tilesOf(pictures);
  const int width = sheetWidth(tiles, scale);
  std::vector<std::pair<QString, int>> headings;
  const int height = layOut(tiles, scale, width, headings);

  QImage sheet(width, height, QImage::Format_RGB32);
  sheet.fill(palette::panel);
  QPainter p(&sheet);
  QFont headingFont(QStringLiteral("DejaVu Sans"));
  headingFont.setPixelSize(20);
  headingFont.setBold(true);
  QFont labelFont(QStringLiteral("DejaVu Sans"));
  labelFont.setPixelSize(12);

  p.setPen(kLabelColour);
  p.setFont(headingFont);
  for (const auto& [name, y] : headings) {
    p.drawText(QRect(kMargin, y, width - 2 * kMargin, kHeadingHeight), Qt::AlignLeft | Qt::AlignTop,
               name);
  }
  p.setFont(labelFont);
  for (const Tile& tile : tiles) {
    const QRect area(tile.position, tile.image.size() * scale);
    // The ground goes down first so that it shows through the transparent parts of the picture.
    p.fillRect(area, tile.sitsOn);
    p.drawImage(area,
                tile.image.scaled(area.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    // bottom() is the picture's last row, so + 2 leaves one row free, and the 20-pixel label still
    // ends inside the 22 reserved by the layout.
    p.drawText(QRect(area.left(), area.bottom() + 2, std::max(area.width(), 40), kLabelHeight - 2),
               Qt::AlignLeft | Qt::AlignVCenter, tile.label);
  }
  return sheet;
}

}  // namespace vexa::artwork
