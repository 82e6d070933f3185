/*
 * Writes big integers as a sign and an optional array of 32-bit words, lowest word first, and puts
 * them together again with GMP. Writing picks the short or the long shape by magnitude, and
 * reading tells them apart by whether `_bits` is null.
 */
#include "economy/save/nrbf/Forms.h"

#include <limits>

namespace tess::nrbf {
namespace {

using Word = std::uint32_t;
constexpr int kLeastSignificantFirst = -1;
constexpr int kNativeEndian = 0;

void writeMagnitude(Writer& out, const BigInt& number, std::int32_t id) {
    constexpr std::size_t kWordBits = std::numeric_limits<Word>::digits;
    // Rounds the bit count up to whole words, as mpz_export needs room for them all: 2^32 has 33
    // bits, so (33 + 31) / 32 = 2 words.
    std::vector<Word> words((mpz_sizeinbase(number.get_mpz_t(), 2) + kWordBits - 1) / kWordBits);
    mpz_export(words.data(), nullptr, kLeastSignificantFirst, sizeof(Word), kNativeEndian, 0, number.get_mpz_t());

    out.beginArray(primitiveType(Primitive::UInt32), words.size(), id);
    for (const Word word : words)
        out.primitive(Primitive::UInt32, word);
}

} // namespace

// A small number stands in `_sign` itself. Any other has its sign there, and its magnitude in `_bits`.
void Form<BigInt>::write(Writer& out, const BigInt& number) {
    out.beginInlineInstance(bigIntegerLayout());
    // The number -2147483648 has a magnitude one above this limit, so it takes the long form: sign
    // -1 and the single word 0x80000000.
    if (mpz_cmpabs_ui(number.get_mpz_t(), std::numeric_limits<std::int32_t>::max()) <= 0) {
        nrbf::write(out, static_cast<std::int32_t>(number.get_si()));
        out.null();
    } else {
        nrbf::write(out, sgn(number));
        out.reference([&](std::int32_t id) { writeMagnitude(out, number, id); });
    }
}

BigInt Form<BigInt>::read(Reader& in, const Value& value) {
    const Object& object = in.instance(value, bigIntegerLayout().type);
    const auto sign = nrbf::read<std::int32_t>(in, object.member("_sign"));
    const Value& bits = object.member("_bits");
    if (bits.isNull())
        return sign;
    if (sign != 1 && sign != -1)
        throw FormatError("a large number has no sign");

    std::vector<Word> words;
    for (const Value& word : in.array(bits))
        words.push_back(static_cast<Word>(Reader::primitive(word, Primitive::UInt32)));
    BigInt magnitude;
    mpz_import(magnitude.get_mpz_t(), words.size(), kLeastSignificantFirst, sizeof(Word), kNativeEndian, 0,
               words.data());
    // mpz_import yields no sign, so the product restores it.
    return magnitude * sign;
}

} // namespace tess::nrbf
