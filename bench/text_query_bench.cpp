// What a screen reader asks of the name field, at names of growing length: each query is to cost
// at most in proportion to the text. A range's extents are asked character by character, as Qt's
// accessibility bridge answers a client's range-extents call; the other queries once each.
#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace zarvo {
namespace {

// A field holding a name of `length` characters: words of letters with a space between.
struct NameField {
    explicit NameField(qsizetype length)
    {
        QString name;
        while (name.size() < length)
            name += name.size() % 8 == 7 ? u' ' : static_cast<char16_t>(u'a' + name.size() % 26);
        field.setText(name);
        field.resize(300, 30);
        text = QAccessible::queryAccessibleInterface(&field)->textInterface();
    }
    QLineEdit field;
    QAccessibleTextInterface* text = nullptr;
};

// Each range asked for just after the name changed, so that nothing is known of it yet.
void BM_RangeExtentsOfTheWholeName(benchmark::State& run)
{
    NameField name(run.range(0));
    for (auto _ : run) {
        run.PauseTiming();
        name.field.setText(name.field.text().right(1) + name.field.text().chopped(1));
        run.ResumeTiming();
        QRect extents;
        for (int offset = 0; offset < name.text->characterCount(); ++offset)
            extents |= name.text->characterRect(offset);
        benchmark::DoNotOptimize(extents);
    }
    run.SetComplexityN(run.range(0));
}
BENCHMARK(BM_RangeExtentsOfTheWholeName)
    ->RangeMultiplier(10)
    ->Range(100, 10'000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

void BM_WordAtTheMiddle(benchmark::State& run)
{
    NameField name(run.range(0));
    int start = 0;
    int end = 0;
    for (auto _ : run)
        benchmark::DoNotOptimize(
            name.text->textAtOffset(static_cast<int>(run.range(0) / 2), QAccessible::WordBoundary, &start, &end));
    run.SetComplexityN(run.range(0));
}
BENCHMARK(BM_WordAtTheMiddle)->RangeMultiplier(10)->Range(100, 10'000)->Complexity()->Unit(benchmark::kMicrosecond);

void BM_LastCharacterRect(benchmark::State& run)
{
    NameField name(run.range(0));
    for (auto _ : run)
        benchmark::DoNotOptimize(name.text->characterRect(static_cast<int>(run.range(0)) - 1));
    run.SetComplexityN(run.range(0));
}
BENCHMARK(BM_LastCharacterRect)->RangeMultiplier(10)->Range(100, 10'000)->Complexity()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zarvo
