// Copying a report into a text file.
#ifndef PALUNDA_FRAME_REPORT_COPY_H_
#define PALUNDA_FRAME_REPORT_COPY_H_

#include <string>

#include "frame/report_engine.h"
#include "frame/session.h"

namespace frame {

// COPYKE: asks a file name and a folder (empty for the current folder), and after "Y" to "File
// tersebut akan dicopy (Y/T)" makes the folder's missing levels and writes every line of every page
// into the file: without trailing blanks and control codes, as UTF-8 text. A name of a table, memo or
// index file is refused; a file already there is replaced only after "Y" to "File ... sudah ada,
// ditimpa (Y/T)", and only once the new text is whole (written beside it, then renamed over it). False
// when nothing was written: Esc, an empty or refused name, another answer, or a folder or file that
// cannot be made (then after a message on row 24).
bool COPYKE(Session& session, const WrittenReport& report);

}  // namespace frame

#endif  // PALUNDA_FRAME_REPORT_COPY_H_
