// The three destination signs of a route set and drawn from nothing but the
// fonts already open, as a stop display makes them.
#include "signs/SignFile.h"
#include "signs/SignFonts.h"
#include "signs/SignLayout.h"

#include <benchmark/benchmark.h>

namespace {

yoruka::signs::SignContents route31()
{
    yoruka::signs::SignContents c;
    QString error;
    yoruka::signs::readSignFile(QStringLiteral(YORUKA_BINARY_DIR "/examples/31.signs.txt"), c, error);
    c.stages.front().via = QStringLiteral("港町三丁目・市民病院前・灯台通り");
    return c;
}

void BM_SignsThreeSignsOfAStop(benchmark::State &state)
{
    using namespace yoruka::signs;
    const SignContents contents = route31();
    SignFonts fonts;
    int stop = 1;
    for (auto _ : state) {
        // Each time another stop, so that the texts are set again.
        const SignFace face = signFaceAt(contents, stop, SignService::InService);
        stop = stop % 13 + 1;
        for (const SignGeometry &geometry : kSignGeometries) {
            const SignLayout layout(geometry, face, contents, fonts);
            const QImage sign = enlargeSign(layout.draw(layout.frameAt(0)), 3, 2);
            benchmark::DoNotOptimize(sign.constBits());
        }
    }
}
BENCHMARK(BM_SignsThreeSignsOfAStop)->Unit(benchmark::kMillisecond);

} // namespace
