;;; REPTEXT.LSP -- the text replacer of "Search and Replace Text" and "Search and Replace MTEXT".
;;;
;;; The wizards' scripts load this file and call the command REPTEXT, which reads eight answers,
;;; each on its own script line, in this order:
;;;
;;;   OLD   the text to search for: blanks allowed, letter case counts
;;;   NEW   the text to put in its place: blanks allowed, may be empty
;;;   Y     replace in regular text (TEXT)?
;;;   N     replace in dimension texts (their text overrides; a dimension that shows its plain
;;;         measurement has none)?
;;;   Y     look inside the block definitions too, for the kinds of text answered yes?
;;;   Y     replace in the attribute values of inserted blocks?
;;;   N     replace in multi-line text (MTEXT)?
;;;   N     include the locked and frozen layers? Locked ones are unlocked for the change and
;;;         locked again after it; with a no, objects on those layers are left alone.
;;;
;;; A yes is an answer that starts with Y or y; anything else is a no. The command looks through
;;; model space and every layout, and after a yes for blocks through the block definitions of the
;;; drawing as well (not through xrefs, nor anonymous blocks such as dimensions and tables, which
;;; are made again from their owners). Each text is changed once: every occurrence of the search
;;; text in it is replaced, left to right, and what is put in is not searched again. Texts inside
;;; block definitions show their new content in the insertions after the next regeneration.
;;;
;;; A text that holds a field (a date, a sheet number, an object's property) is left as it is, so
;;; that the field keeps working: replacing its text would turn it into plain text. The log notes
;;; how many such texts a drawing had that held the search text.
;;;
;;; Multi-line text keeps its formatting codes in its content ("\P" starts a new paragraph,
;;; "{\fArial;...}" changes the font). The search text is matched against that content: a text
;;; that runs across a change of format is not found, and a search for the letters of a code may
;;; change the code.
;;;
;;; A batch runs this over many drawings without anybody watching, so the command reads all its
;;; answers before it does anything else and asks for nothing more. Whatever goes wrong with the
;;; drawing or with one object is written to the log, Brixondel-Wizards.log in the user's documents
;;; folder (time, drawing, routine, message), and the command ends as usual, so the script goes on
;;; with its next line. It runs no AutoCAD commands and changes no system variables.

(defun C:REPTEXT (/ answers sixth)
  (vl-load-com)
  ;; Every answer first, whole lines each (getstring with T takes blanks as part of the answer),
  ;; so that the script stays in step whatever the drawing holds.
  ;; Scripts written by earlier versions of the wizard end their answers with an object selection,
  ;; "ALL" and an empty line, in place of the MTEXT and layer answers, and ask about attributes only
  ;; after a yes for blocks. Such a script stays in step: when "ALL" comes as the sixth answer, the
  ;; empty line after it is the last one read.
  (setq answers (list (getstring T "\nSearch for: ")
                      (getstring T "\nReplace with: ")
                      (getstring T "\nReplace in regular TEXT? [Y/N]: ")
                      (getstring T "\nReplace in DIMENSION texts? [Y/N]: ")
                      (getstring T "\nLook inside BLOCKS too? [Y/N]: ")
                      (setq sixth (getstring T "\nReplace in the attributes of inserted blocks? [Y/N]: "))
                      (getstring T "\nReplace in MTEXT? [Y/N]: ")
                      (if (= (strcase sixth) "ALL")
                        ""
                        (getstring T "\nInclude locked and frozen layers? [Y/N]: ")
                      )
                )
  )
  ;; The last answer also says whether the locked layers are unlocked for the work.
  (brx-run "REPTEXT" (brx-yes (last answers)) 'reptext-run answers)
)

;; The work of REPTEXT, on its eight answers.
(defun reptext-run (search replacement text dims blocks attributes mtext layers / kinds outcomes)
  (setq kinds      (append (if (brx-yes text) '("AcDbText")) (if (brx-yes mtext) '("AcDbMText")))
        dims       (brx-yes dims)
        attributes (brx-yes attributes)
  )
  (if (= search "")
    (brx-log "REPTEXT" "no search text given")
    (progn
      ;; One list of outcomes for each object (a block reference has one for each attribute).
      (setq outcomes (brx-walk "REPTEXT"
                               (brx-blocks (brx-yes blocks))
                               (brx-yes layers)
                               (function
                                 (lambda (obj place)
                                   (reptext-object obj kinds dims attributes search replacement)
                                 )
                               )
                     )
            outcomes (apply 'append outcomes)
      )
      (princ (strcat "\nREPTEXT: " (itoa (reptext-count 'CHANGED outcomes)) " text(s) changed."))
      (if (> (reptext-count 'FIELD outcomes) 0)
        (brx-log "REPTEXT"
                 (strcat (itoa (reptext-count 'FIELD outcomes))
                         " text(s) with the search text hold a field and were left as they are"
                 )
        )
      )
    )
  )
)

;; The outcomes of one object: a list with one outcome of reptext-change for each text of the
;; object that the answers ask for; nil for an object they do not.
(defun reptext-object (obj kinds dims attributes search replacement / name)
  (setq name (vla-get-ObjectName obj))
  (cond
    ((member name kinds)
     (list (reptext-change obj 'TextString search replacement))
    )
    ((and dims (wcmatch name "AcDb*Dimension"))
     (list (reptext-change obj 'TextOverride search replacement))
    )
    ((and attributes
          (wcmatch name "AcDbBlockReference,AcDbMInsertBlock")
          (= (vla-get-HasAttributes obj) :vlax-true)
     )
     (mapcar (function (lambda (att) (reptext-change att 'TextString search replacement)))
             (vlax-invoke obj 'GetAttributes)
     )
    )
  )
)

;; Replaces the search text in one text property of obj. Returns CHANGED; FIELD for a text that
;; holds the search text and a field and is left alone; nil when the search text is not in it.
(defun reptext-change (obj property search replacement / before after)
  (setq before (vlax-get-property obj property)
        after  (reptext-subst before search replacement)
  )
  (cond
    ((= after before) nil)
    ((reptext-field-p obj) 'FIELD)
    (T
     (vlax-put-property obj property after)
     'CHANGED
    )
  )
)

;; text with every occurrence of search (not empty) replaced, left to right.
(defun reptext-subst (text search replacement / at out)
  (setq out "")
  (while (setq at (vl-string-search search text))
    (setq out  (strcat out (substr text 1 at) replacement)
          text (substr text (+ at (strlen search) 1))
    )
  )
  (strcat out text)
)

;; True when the object's text holds a field: the field lives in the object's extension dictionary
;; under ACAD_FIELD. The dictionary is only looked at when there is one (asking for it makes one).
(defun reptext-field-p (obj)
  (and (= (vla-get-HasExtensionDictionary obj) :vlax-true)
       (not (vl-catch-all-error-p
              (vl-catch-all-apply 'vla-Item (list (vla-GetExtensionDictionary obj) "ACAD_FIELD"))
            )
       )
  )
)

;; How many of the outcomes are outcome.
(defun reptext-count (outcome outcomes)
  (length (vl-remove-if-not (function (lambda (o) (eq o outcome))) outcomes))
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
