// The control bar's movie assembled at start-up from its two stored pieces. Two readings of
// each input: the whole input as a movie, packed by the packer and assembled again (the same
// bytes come back); and the input cut into a header and a body piece at the place its first byte
// names (any pair either assembles to the header's 100 bytes and the body's rest, or is refused
// as too short).
#include "FuzzSupport.h"
#include "SkinPack.h"
#include "app/StartupFiles.h"

#include <stdexcept>

using namespace vidora;

namespace {

QString scratch(const char* name) {
    return fuzz::scratchDir().filePath(QString::fromLatin1(name));
}

QByteArray readWhole(const QString& path) {
    QFile in(path);
    FUZZ_CHECK(in.open(QIODevice::ReadOnly));
    return in.readAll();
}

// The assembled movie, or none when start-up refuses the pieces.
std::optional<QByteArray> assemble(const QByteArray& header, const QByteArray& body) {
    fuzz::writeWhole(scratch("gui.hdr"), header);
    fuzz::writeWhole(scratch("gui.bdy"), body);
    QFile::remove(scratch("~vidora.tmp"));
    try {
        assembleSkinPieces(scratch("gui.hdr"), scratch("gui.bdy"), scratch("~vidora.tmp"));
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    return readWhole(scratch("~vidora.tmp"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input = fuzz::bytesOf(data, size);

    if (const auto pieces = skinpack::pack(input.toStdString())) {
        const auto movie = assemble(QByteArray::fromStdString(pieces->first),
                                    QByteArray::fromStdString(pieces->second));
        FUZZ_CHECK(movie && *movie == input);
    }

    if (input.isEmpty()) return 0;
    const qsizetype cut = std::min<qsizetype>(static_cast<std::uint8_t>(input[0]) * 2, size - 1);
    const QByteArray header = input.sliced(1, cut);
    const QByteArray body = input.sliced(1 + cut);
    const auto movie = assemble(header, body);
    const bool whole = header.size() >= 8 + 100 && body.size() >= 10;
    FUZZ_CHECK(movie.has_value() == whole);
    if (movie) FUZZ_CHECK(*movie == header.sliced(8, 100) + body.sliced(10));
    return 0;
}
