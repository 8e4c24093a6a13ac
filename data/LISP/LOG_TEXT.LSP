;;; LOG_TEXT.LSP -- the text logger of "Search and LOG Text".
;;;
;;; The wizard's scripts load this file and call the command LOG_TEXT, which reads four answers,
;;; each on its own script line, in this order:
;;;
;;;   *SEARCH TEXT*          the pattern the texts must match: AutoLISP wildcards (wcmatch), letter
;;;                          case counts; blanks allowed
;;;   N                      look inside the block definitions too?
;;;   N                      include the texts on locked and frozen layers?
;;;   Brixondel-TextLog.txt  the report file: a full path, or a name (or a path) without a drive,
;;;                          which goes into the user's documents folder; blanks allowed
;;;
;;; A yes is an answer that starts with Y or y; anything else is a no. Only regular text (TEXT) is
;;; looked at: in model space and on every layout, and after a yes for blocks in the block
;;; definitions as well (not in xrefs, nor in anonymous blocks such as dimensions and tables).
;;; Every matching text is added to the end of the report as one line, TAB-separated: the
;;; drawing's full path, where the text is ("Model", the layout's name, or "Block" and the block's
;;; name), its layer and the text. The report is appended to, never replaced, so that one report
;;; collects the texts of every drawing of a batch and of the batches after it; each batch's part
;;; starts with a line that names the batch, when it started and the pattern.
;;;
;;; Wildcards (those of wcmatch): * any run of characters, ? any one character, @ any one letter,
;;; # any one digit, . any one character that is neither letter nor digit, ~ at the start: every
;;; text that does not match the rest, [...] one of the characters, ` takes the next character
;;; literally, and a comma separates alternative patterns.
;;;
;;; A batch runs this over many drawings without anybody watching, so the command reads all its
;;; answers before it does anything else and asks for nothing more. Whatever goes wrong (a report
;;; that cannot be written, a bad pattern) is written to the log, Brixondel-Wizards.log in the
;;; user's documents folder (time, drawing, routine, message), and the command ends as usual, so
;;; the script goes on with its next line. It changes nothing in the drawing.

(defun C:LOG_TEXT (/ answers)
  (vl-load-com)
  ;; Every answer first, whole lines each (getstring with T takes blanks as part of the answer),
  ;; so that the script stays in step whatever the drawing holds.
  (setq answers (list (getstring T "\nText to log (wildcards, case-sensitive): ")
                      (getstring T "\nLook inside BLOCKS too? [Y/N]: ")
                      (getstring T "\nInclude locked and frozen layers? [Y/N]: ")
                      (getstring T "\nReport file: ")
                )
  )
  (brx-run "LOG_TEXT" nil 'logtext-run answers)
)

;; The work of LOG_TEXT, on its four answers.
(defun logtext-run (pattern blocks layers file / path drawing lines)
  (setq path    (brx-report-path file)
        drawing (brx-drawing)
  )
  (cond
    ((= pattern "")
     (brx-log "LOG_TEXT" "no text to log given")
    )
    ((not path)
     (brx-log "LOG_TEXT" "no report file given")
    )
    ;; Tried once here, so that a pattern wcmatch refuses is one line in the log, not one a text.
    ((vl-catch-all-error-p (vl-catch-all-apply 'wcmatch (list "" pattern)))
     (brx-log "LOG_TEXT" (strcat "the pattern " pattern " is no wildcard pattern"))
    )
    (T
     ;; The lines are gathered first, so that the report is open only while they are written.
     (setq lines (brx-walk "LOG_TEXT"
                           (brx-blocks (brx-yes blocks))
                           (brx-yes layers)
                           (function (lambda (obj place) (logtext-line obj place pattern drawing)))
                 )
     )
     ;; A drawing without a match still writes the batch's heading: the report shows the batch ran.
     (if (brx-report "LOG_TEXT"
                     path
                     (list (strcat (brx-batch-line "LOG_TEXT") ", texts matching " pattern))
                     lines
         )
       (princ (strcat "\nLOG_TEXT: " (itoa (length lines)) " text(s) logged in " path "."))
     )
    )
  )
)

;; The report line of a regular text that matches the pattern; nil for any other object.
(defun logtext-line (obj place pattern drawing / text)
  (if (and (= (vla-get-ObjectName obj) "AcDbText")
           (wcmatch (setq text (vla-get-TextString obj)) pattern)
      )
    (strcat drawing "\t" place "\t" (vla-get-Layer obj) "\t" text)
  )
)

;;; ---------------------------------------------------------------------------------------------
;;; Helpers shared by the files of this folder. Each file carries the ones it uses, in the same
;;; words in every file, so that any one file loads and works alone; loading two of them only
;;; defines the same functions again.

;; Runs (fn answer ...), the work of the command routine, so that nothing that goes wrong there
;; stops the script: an error is written to the log (brx-log) and the command ends as usual, so the
;; script goes on with its next line. With unlock true the locked layers are unlocked for the work
;; and locked again after it, whatever happened.
(defun brx-run (routine unlock fn answers / locked result)
  (if unlock
    (setq locked (vl-catch-all-apply 'brx-unlock-layers nil))
  )
  (if (vl-catch-all-error-p locked)
    (setq result locked
          locked nil
    )
    (setq result (vl-catch-all-apply fn answers))
  )
  (foreach layer locked
    (vl-catch-all-apply 'vla-put-Lock (list layer :vlax-true))
  )
  (if (vl-catch-all-error-p result)
    (brx-log routine (vl-catch-all-error-message result))
  )
  (princ)
)

;; Unlocks every locked layer of the drawing and returns those it unlocked.
(defun brx-unlock-layers (/ unlocked)
  (vlax-for layer (vla-get-Layers (brx-document))
    (if (and (= (vla-get-Lock layer) :vlax-true)
             (not (vl-catch-all-error-p
                    (vl-catch-all-apply 'vla-put-Lock (list layer :vlax-false))
                  )
             )
        )
      (setq unlocked (cons layer unlocked))
    )
  )
  unlocked
)

;; True for an answer that starts with Y or y; anything else is a no.
(defun brx-yes (answer)
  (wcmatch answer "[Yy]*")
)

;; The block records a command looks through: model space and every layout, and with inside true
;; the block definitions too. Xrefs and what depends on them belong to other drawings, and anonymous
;; blocks (dimensions, hatches, tables, changed dynamic blocks) are made again from their owners,
;; so those are left alone.
(defun brx-blocks (inside / found)
  (vlax-for blk (vla-get-Blocks (brx-document))
    (if (or (= (vla-get-IsLayout blk) :vlax-true)
            (and inside
                 (= (vla-get-IsXRef blk) :vlax-false)
                 (not (wcmatch (vla-get-Name blk) "`**,*|*"))
            )
        )
      (setq found (cons blk found))
    )
  )
  (reverse found)
)

;; Calls (fn object place) for every object of the block records, where place says where the
;; object is ("Model", a layout's name, or "Block" and a block's name). Objects on frozen or
;; locked layers are passed over unless all-layers is true. An object that fails is logged with its
;; handle and the walk goes on with the next. Returns the results that are not nil, in walk order.
(defun brx-walk (routine blocks all-layers fn / closed place result results)
  (if (not all-layers)
    (setq closed (brx-closed-layers))
  )
  (foreach blk blocks
    (setq place (if (= (vla-get-IsLayout blk) :vlax-true)
                  (vla-get-Name (vla-get-Layout blk))
                  (strcat "Block " (vla-get-Name blk))
                )
    )
    (vlax-for obj blk
      (setq result (vl-catch-all-apply 'brx-visit (list fn obj place closed)))
      (cond
        ((vl-catch-all-error-p result)
         (brx-log routine
                  (strcat place ", object " (vla-get-Handle obj) ": "
                          (vl-catch-all-error-message result)
                  )
         )
        )
        (result
         (setq results (cons result results))
        )
      )
    )
  )
  (reverse results)
)

;; (fn obj place) unless obj is on one of the closed layers.
(defun brx-visit (fn obj place closed)
  (if (not (member (strcase (vla-get-Layer obj)) closed))
    (apply fn (list obj place))
  )
)

;; The names of the frozen and the locked layers, in capitals.
(defun brx-closed-layers (/ names)
  (vlax-for layer (vla-get-Layers (brx-document))
    (if (or (= (vla-get-Freeze layer) :vlax-true) (= (vla-get-Lock layer) :vlax-true))
      (setq names (cons (strcase (vla-get-Name layer)) names))
    )
  )
  names
)

;; The full path of the report file the script names: blanks around it dropped, and a path without
;; a drive or a leading separator taken inside the user's documents folder. nil for an empty answer.
(defun brx-report-path (answer / path)
  (setq path (vl-string-trim " \t" answer))
  (cond
    ((= path "") nil)
    ((wcmatch path "?:*,[\\/]*") path)
    (T (strcat (brx-documents) "\\" path))
  )
)

;; Adds lines to the end of the report file at path. The first time this AutoCAD session writes to
;; the report, the heading lines go first: a batch (Create & RUN starts AutoCAD for each one) gets
;; its own heading even when the report goes on from an earlier batch. Returns T; nil, after
;; logging it, when the file cannot be opened.
(defun brx-report (routine path heading lines / key started out)
  (setq key     (strcase path)
        started (vl-bb-ref '*brx-reports-started*)
  )
  (cond
    ((setq out (open path "a"))
     (if (not (member key started))
       (progn
         (foreach line heading
           (write-line line out)
         )
         (vl-bb-set '*brx-reports-started* (cons key started))
       )
     )
     (foreach line lines
       (write-line line out)
     )
     (close out)
     T
    )
    (T
     (brx-log routine (strcat "cannot write to " path))
     nil
    )
  )
)

;; The line that names a batch in a report: the routine, when and by whom it started, and the
;; drawing it started with.
(defun brx-batch-line (routine)
  (strcat routine " batch started " (brx-now) " by " (getvar "LOGINNAME") " with " (brx-drawing))
)

;; Notes a problem on the command line and adds it to the log as one line: the time, the drawing,
;; the routine and the message, TAB-separated. A log that cannot be opened leaves the command line
;; note as the only trace.
(defun brx-log (routine message / out)
  (princ (strcat "\n" routine ": " message))
  (if (setq out (open (brx-log-file) "a"))
    (progn
      (write-line (strcat (brx-now) "\t" (brx-drawing) "\t" routine "\t" message) out)
      (close out)
    )
  )
  (princ)
)

;; The log of every command of this folder: Brixondel-Wizards.log in the user's documents folder.
(defun brx-log-file ()
  (strcat (brx-documents) "\\Brixondel-Wizards.log")
)

;; The user's documents folder (AutoCAD's MYDOCUMENTSPREFIX, else the user's profile folder),
;; without a separator at its end.
(defun brx-documents (/ folder)
  (setq folder (getvar "MYDOCUMENTSPREFIX"))
  (if (or (not folder) (= folder ""))
    (setq folder (getenv "USERPROFILE"))
  )
  (vl-string-right-trim "\\/" (if folder folder ""))
)

;; The drawing's full path.
(defun brx-drawing ()
  (strcat (getvar "DWGPREFIX") (getvar "DWGNAME"))
)

;; The time now, as 2024-05-01 10:22:03.
(defun brx-now ()
  (menucmd "M=$(edtime,$(getvar,date),YYYY-MO-DD HH:MM:SS)")
)

;; The drawing being worked on, for Visual LISP.
(defun brx-document ()
  (vla-get-ActiveDocument (vlax-get-acad-object))
)

;; Loading prints nothing.
(princ)
