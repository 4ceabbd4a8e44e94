/*
 * Packs files into a ZIP archive that appears under its target name only when complete.
 * `write_zip` adds the files in the order given and then calls `finish`, which must come last: it
 * writes the archive's directory and commits the pending file. Each file's first piece decides its
 * way, either compressed whole in memory or streamed through minizip. Both ways share one piece
 * buffer, and minizip's results pass through `check`, which also enforces the size limit.
 */
#include "archive_builder/zip_writer.h"

#include <libdeflate.h>
#include <minizip/zip.h>

#include <array>
#include <memory>
#include <new>

#include "archive_builder/files.h"

namespace contentkit {
namespace {

namespace fs = std::filesystem;

/// A file below this size is compressed in one piece by libdeflate, which is much faster than zlib but cannot stream.
constexpr std::size_t buffer_size = std::size_t{16} << 20;
constexpr int compression_level = 6;

constexpr uLong utf8_names = 1U << 11;
// The high byte names the system that made the entry. With Unix there, readers take the file mode
// from the upper half of the external attributes, where `plain_file_mode` puts it.
constexpr uLong made_on_unix = 3U << 8 | 20U;
constexpr uLong plain_file_mode = 0100644UL << 16;
// A DOS date counts years from 1980 above four bits of month and five of day, and sits above 16
// bits of time. A fixed one keeps the files' own times out of the archive.
constexpr uLong first_of_january_1980 = (1UL << 5 | 1UL) << 16;

class ZipWriter {
 public:
  explicit ZipWriter(const fs::path& target) : output_(target) {
    // minizip drops some write errors, so it writes to a stream of ours whose error flag can be asked.
    zlib_filefunc64_def io{};
    fill_fopen64_filefunc(&io);
    io.opaque = output_.stream();
    // The open callback receives `opaque` first and returns it, so no second file is opened.
    // Closing does nothing, because `output_` owns the stream and still has to commit it.
    io.zopen64_file = [](voidpf stream, const void*, int) { return stream; };
    io.zclose_file = [](voidpf, voidpf) { return 0; };
    zip_.reset(zipOpen2_64(target.c_str(), APPEND_STATUS_CREATE, nullptr, &io));
    if (!zip_ || !compressor_) throw std::bad_alloc();
  }

  void add(const std::string& name, const fs::path& path) {
    const File file = open_for_packing(path);
    const std::size_t size = read_piece(file, path);
    // A short read means the end of the file, so the buffer holds all of it. A file of exactly 16
    // MiB is streamed, and its next read gives 0 and ends the loop.
    if (size < buffer_size) {
      add_whole(name, size);
    } else {
      add_streamed(name, file, path);
    }
  }

  void finish() {
    // The handle is released first, since `zipClose` frees it even when it fails and the deleter
    // must not close it again.
    check(zipClose(zip_.release(), nullptr));
    output_.commit();
  }

 private:
  using Buffer = std::array<char, buffer_size>;

  struct Deleter {
    void operator()(void* zip) const { zipClose(zip, nullptr); }
    void operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }
  };

  void add_whole(const std::string& name, std::size_t size) {
    // With no more room than the file takes, compressing gives 0 where storing is better.
    const std::size_t packed =
        libdeflate_deflate_compress(compressor_.get(), piece_->data(), size, packed_->data(), size);
    const bool is_stored = packed == 0;
    open_entry(name, is_stored ? 0 : Z_DEFLATED, true);
    write(is_stored ? *piece_ : *packed_, is_stored ? size : packed);
    // In raw mode minizip sees only the packed bytes, so it has to be given the original size and
    // checksum.
    check(zipCloseFileInZipRaw64(zip_.get(), size, libdeflate_crc32(0, piece_->data(), size)));
  }

  /// The file's first piece has been read already.
  void add_streamed(const std::string& name, const File& file, const fs::path& path) {
    open_entry(name, Z_DEFLATED, false);
    std::uintmax_t total = 0;
    for (std::size_t size = buffer_size; size > 0; size = read_piece(file, path)) {
      total += size;
      // The file may have changed since it was added. Its 256th full piece would bring the total
      // to 4294967296, two above the limit.
      if (total > max_zip_bytes) throw PackError(path, "has grown to 4 GiB or more while being packed");
      write(*piece_, size);
    }
    check(zipCloseFileInZip(zip_.get()));
  }

  std::size_t read_piece(const File& file, const fs::path& path) {
    const std::size_t size = std::fread(piece_->data(), 1, buffer_size, file.get());
    if (std::ferror(file.get()) != 0) throw PackError::from_errno(path, "cannot read");
    return size;
  }

  void open_entry(const std::string& name, int method, bool is_raw) {
    zip_fileinfo info{};
    info.dosDate = first_of_january_1980;
    info.external_fa = plain_file_mode;
    check(zipOpenNewFileInZip4_64(zip_.get(), name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, method,
                                  compression_level, is_raw ? 1 : 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY,
                                  nullptr, 0, made_on_unix, utf8_names, 0));
  }

  void write(const Buffer& bytes, std::size_t size) {
    check(zipWriteInFileInZip(zip_.get(), bytes.data(), static_cast<unsigned>(size)));
  }

  void check(int result) const {
    if (result != ZIP_OK || std::ferror(output_.stream()) != 0) {
      throw PackError::from_errno(output_.target(), "cannot write");
    }
    // The stream's position is the archive's length so far. If `ftello` fails, its -1 becomes the
    // largest value in the cast and is refused as well.
    if (static_cast<std::uintmax_t>(::ftello(output_.stream())) > max_zip_bytes) {
      throw PackError(output_.target(), "an archive must stay below 4 GiB");
    }
  }

  // Declared before `zip_` and so destroyed after it: when an error cuts the work short, closing
  // the ZIP still writes to this stream.
  PendingFile output_;
  std::unique_ptr<void, Deleter> zip_;
  std::unique_ptr<libdeflate_compressor, Deleter> compressor_{libdeflate_alloc_compressor(compression_level)};
  std::unique_ptr<Buffer> piece_ = std::make_unique_for_overwrite<Buffer>();
  std::unique_ptr<Buffer> packed_ = std::make_unique_for_overwrite<Buffer>();
};

}  // namespace

void write_zip(const fs::path& target, const fs::path& root, std::span<const std::string> names) {
  if (names.size() > max_zip_entries) throw PackError(target, "an archive holds at most 65535 files");
  ZipWriter writer(target);
  for (const std::string& name : names) writer.add(name, root / name);
  writer.finish();
}

}  // namespace contentkit
