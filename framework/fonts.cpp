#include "fonts.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace framework::fonts {

namespace {

QFont make(const QStringList &families, int pointSize)
{
    QFont f;
    f.setFamilies(families);
    f.setPointSize(pointSize);
    return f;
}

} // namespace

QFont screen(int pointSize)
{
    return make({u"굴림"_s, u"Gulim"_s, u"Noto Sans CJK KR"_s}, pointSize);
}

QFont report(qreal pointSize)
{
    QFont f = make({u"굴림"_s, u"Gulim"_s, u"Noto Sans CJK KR"_s}, 9);
    f.setPointSizeF(pointSize);
    // Glyphs straight from the character map: substituted ones (the CJK face's
    // digits within Latin words) lose their text in the written file.
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

QFont fixed(int pointSize)
{
    return make({u"굴림체"_s, u"GulimChe"_s, u"Noto Sans Mono CJK KR"_s, u"Noto Sans CJK KR"_s}, pointSize);
}

QFont dotumFixed(int pointSize)
{
    return make({u"돋움체"_s, u"DotumChe"_s, u"Noto Sans Mono CJK KR"_s, u"Noto Sans CJK KR"_s}, pointSize);
}

QFont numbers(int pointSize)
{
    return make({u"Times New Roman"_s, u"Liberation Serif"_s, u"DejaVu Serif"_s, u"Noto Serif CJK KR"_s},
                pointSize);
}

QFont commandBar()
{
    return make({u"Tahoma"_s, u"Noto Sans CJK KR"_s}, 9);
}

QFont bold(QFont font)
{
    font.setBold(true);
    return font;
}

} // namespace framework::fonts
