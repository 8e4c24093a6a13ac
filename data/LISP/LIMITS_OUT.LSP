;;; LIMITS_OUT.LSP -- the limits reporter of "Report Limits to File".
;;;
;;; The wizard's scripts load this file and call the command LIMITS_OUT, which reads one answer on
;;; its own script line:
;;;
;;;   Brixondel-Limits.csv   the report file: a full path, or a name (or a path) without a drive,
;;;                          which goes into the user's documents folder; blanks allowed
;;;
;;; and adds one line for the drawing to the end of that file, comma-separated for a spreadsheet:
;;;
;;;   "C:\Jobs\A-101.dwg","Model",0,0,420,297
;;;
;;; the drawing's full path, the space whose limits these are ("Model", or the name of the layout
;;; whose paper space is current when the drawing opens: AutoCAD keeps limits per space and reports
;;; those of the current one), then the lower left corner (LIMMIN) and the upper right corner
;;; (LIMMAX), x before y, in decimal drawing units. The report is appended to, never replaced, so
;;; that one report collects every drawing of a batch and of the batches after it; each batch's
;;; part starts with a line that names the batch and when it started, and the column heading.
;;;
;;; A batch runs this over many drawings without anybody watching, so the command reads its answer
;;; before it does anything else and asks for nothing more. Whatever goes wrong (a report that
;;; cannot be written, say) is written to the log, Brixondel-Wizards.log in the user's documents
;;; folder (time, drawing, routine, message), and the command ends as usual, so the script goes on
;;; with its next line. It only reads system variables and changes nothing in the drawing.

(defun C:LIMITS_OUT (/ answers)
  (vl-load-com)
  ;; The whole line (getstring with T takes blanks as part of the answer).
  (setq answers (list (getstring T "\nReport file: ")))
  (brx-run "LIMITS_OUT" nil 'limitsout-run answers)
)

;; The work of LIMITS_OUT, on its answer.
(defun limitsout-run (file / path space)
  (setq path (brx-report-path file))
  (if (not path)
    (brx-log "LIMITS_OUT" "no report file given")
    (progn
      ;; A layout's own limits while its paper space is current; model space's otherwise (in the
      ;; model tab, or in a layout with a model space viewport active).
      (setq space (if (and (= (getvar "TILEMODE") 0) (= (getvar "CVPORT") 1))
                    (getvar "CTAB")
                    "Model"
                  )
      )
      (if (brx-report "LIMITS_OUT"
                      path
                      (list (strcat "\"" (brx-batch-line "LIMITS_OUT") "\"")
                            "Drawing,Space,Min X,Min Y,Max X,Max Y"
                      )
                      (list (strcat "\"" (brx-drawing) "\",\"" space "\","
                                    (limitsout-point (getvar "LIMMIN")) ","
                                    (limitsout-point (getvar "LIMMAX"))
                            )
                      )
          )
        (princ (strcat "\nLIMITS_OUT: limits written to " path "."))
      )
    )
  )
)

;; A point's x and y, comma-separated, decimal with up to six places.
(defun limitsout-point (p)
  (strcat (rtos (car p) 2 6) "," (rtos (cadr p) 2 6))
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
