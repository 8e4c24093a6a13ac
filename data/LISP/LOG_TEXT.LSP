;;; LOG_TEXT.LSP -- the text logger of the search-and-log wizard.
;;;
;;; The wizard's scripts load this file and call the command LOG_TEXT, which reads its answers,
;;; each on its own script line, in this order:
;;;
;;;   *SEARCH TEXT*      the pattern the texts must match: AutoLISP wildcards (wcmatch), letter
;;;                      case counts; blanks allowed
;;;   ALL                the objects to look at: an object selection, ended by an empty line;
;;;   (empty line)       only regular text (TEXT entities) is taken from it
;;;   C:/Jobs/Text.lst   the report file (forward or backward slashes): blanks allowed
;;;
;;; Every matching text is added to the end of the report file as one line: the drawing's full
;;; path, a TAB, the text's layer, a TAB and the text. The file is appended to, never replaced,
;;; so that one report collects the texts of every drawing of a batch; delete it before a new
;;; batch to start afresh.
;;;
;;; Wildcards (those of wcmatch): * any run of characters, ? any one character, @ any one letter,
;;; # any one digit, . any one character that is neither letter nor digit, ~ at the start: every
;;; text that does not match the rest, [...] one of the characters, ` takes the next character
;;; literally, and a comma separates alternative patterns.
;;;
;;; A batch runs this over thousands of drawings without anybody watching, so the command must
;;; never stop the script or wait for input:
;;;   - it reads the pattern, the selection and the file name before it does anything else, and
;;;     asks for nothing else;
;;;   - an empty selection, a report file that cannot be opened or a bad pattern only prints a
;;;     short note, and so does anything unexpected (the local error handler below, which also
;;;     closes the report); the script goes on with its next line;
;;;   - it changes no system variables, so there are none to restore.
;;; Only standard AutoLISP functions are used.

(defun C:LOG_TEXT (/ *error* pattern ss file report drawing i ed text logged)
  ;; Local, so the caller's handler is back when the command ends. Whatever went wrong, a note is
  ;; the only trace; an open report is closed, the command ends quietly and the script goes on.
  (defun *error* (msg)
    (if report
      (close report)
    )
    (princ (strcat "\nLOG_TEXT: " msg))
    (princ)
  )
  ;; Every answer first, whole lines each (getstring with T takes blanks as part of the answer),
  ;; so that the script stays in step whatever the drawing holds.
  (setq pattern (getstring T "\nText to log (wildcards, case-sensitive): "))
  ;; The objects to look at, as the script gives them ("ALL" and the empty line that ends the
  ;; selection), filtered to regular text. Nothing selected gives nil.
  (setq ss (ssget '((0 . "TEXT"))))
  (setq file (getstring T "\nReport file: "))
  (cond
    ((= file "")
     (princ "\nLOG_TEXT: no report file given.")
    )
    ((not ss)
     (princ "\nLOG_TEXT: no text in the selection.")
    )
    ((not (setq report (open file "a")))
     (princ (strcat "\nLOG_TEXT: cannot write to " file "."))
    )
    (T
     (setq drawing (strcat (getvar "DWGPREFIX") (getvar "DWGNAME"))
           i       0
           logged  0
     )
     (while (< i (sslength ss))
       (setq ed   (entget (ssname ss i))
             text (cdr (assoc 1 ed))
       )
       (if (and (= (type text) 'STR) (wcmatch text pattern))
         (progn
           (write-line (strcat drawing "\t" (cdr (assoc 8 ed)) "\t" text) report)
           (setq logged (1+ logged))
         )
       )
       (setq i (1+ i))
     )
     (close report)
     (setq report nil)
     (princ (strcat "\nLOG_TEXT: " (itoa logged) " text(s) logged in " file "."))
    )
  )
  (princ)
)

;; Loading prints nothing.
(princ)
