;;; REPTEXT.LSP -- the text replacer of the search-and-replace wizard.
;;;
;;; The wizard's scripts load this file and call the command REPTEXT, which reads its answers,
;;; each on its own script line, in this order:
;;;
;;;   OLD      the text to search for: blanks allowed, letter case counts
;;;   NEW      the text to put in its place: blanks allowed, may be empty
;;;   Y        replace in regular text (TEXT entities)?
;;;   N        replace in the texts of dimensions (their text overrides; one that shows its plain
;;;            measurement has none)?
;;;   Y        replace in blocks (the TEXT entities inside block definitions)?
;;;   Y        read only after a yes for blocks: also in the attribute values of the inserted
;;;            blocks that the selection holds?
;;;   ALL      the objects to look at: an object selection, ended by an empty line
;;;
;;; An answer is a yes when it starts with Y (or y); anything else is a no. Every occurrence of
;;; the search text is replaced, from left to right; a replacement is not searched again.
;;; Multi-line text (MTEXT) is the MText macro's job (Mtext.dvb); this command leaves it alone.
;;; Texts inside block definitions show their new content in the insertions after the next
;;; regeneration (a batch normally saves and closes the drawing next).
;;;
;;; A batch runs this over thousands of drawings without anybody watching, so the command must
;;; never stop the script or wait for input:
;;;   - it reads all its answers and the selection before it changes anything, and asks for
;;;     nothing else (no picking of single objects, no prompt that asks again);
;;;   - an empty search text, an empty selection or a text that cannot be changed (on a locked
;;;     layer, say) only prints a short note, and so does anything unexpected (the local error
;;;     handler below); the script goes on with its next line;
;;;   - it changes no system variables, so there are none to restore.
;;; Only standard AutoLISP functions are used.

;; True for an answer that starts with Y, in either letter case.
(defun reptext-yes (answer)
  (and (> (strlen answer) 0)
       (= (strcase (substr answer 1 1)) "Y")
  )
)

;; text with every occurrence of old replaced by new, left to right. An empty old changes nothing.
(defun reptext-subst (text old new / n i out)
  (setq n   (strlen old)
        i   1
        out ""
  )
  (if (= n 0)
    text
    (progn
      (while (<= (+ i n -1) (strlen text))
        (if (= (substr text i n) old)
          (setq out (strcat out new)
                i   (+ i n)
          )
          (setq out (strcat out (substr text i 1))
                i   (1+ i)
          )
        )
      )
      ;; The tail, shorter than the search text (substr past the end gives "").
      (strcat out (substr text i))
    )
  )
)

;; Gives the text (group 1) of an entity the replacement. Returns T when the entity took a
;; changed text; nil when there was nothing to change or the drawing refused the change.
(defun reptext-entity (e old new / ed text result)
  (setq ed   (entget e)
        text (cdr (assoc 1 ed))
  )
  (if (and (= (type text) 'STR)
           (/= (setq result (reptext-subst text old new)) text)
      )
    ;; entmod gives nil when the drawing refuses the change.
    (if (entmod (subst (cons 1 result) (assoc 1 ed) ed))
      T
      nil
    )
    nil
  )
)

;; The attributes that follow an insertion up to its SEQEND. Returns how many changed; the
;; insertion is redrawn when any did.
(defun reptext-attributes (ins old new / e ed changed)
  (setq changed 0
        e       (entnext ins)
  )
  (while (and e
              (setq ed (entget e))
              (= (cdr (assoc 0 ed)) "ATTRIB")
         )
    (if (reptext-entity e old new)
      (setq changed (1+ changed))
    )
    (setq e (entnext e))
  )
  (if (> changed 0)
    (entupd ins)
  )
  changed
)

;; The TEXT entities inside the block definitions of the drawing. Xrefs and what depends on them
;; belong to other drawings, and anonymous blocks (dimensions, hatches, tables, changed dynamic
;; blocks) are made again from their owners, so those are left alone, and so are model space and
;; the layouts (their names start with "*" too), whose texts the selection covers. Returns how
;; many changed.
(defun reptext-block-definitions (old new / rec name flags e changed)
  (setq changed 0
        rec     (tblnext "BLOCK" T)
  )
  (while rec
    (setq name  (cdr (assoc 2 rec))
          flags (cdr (assoc 70 rec))
    )
    (if (and (= (type name) 'STR)
             (/= (substr name 1 1) "*")
             (= (logand (if flags flags 0) (+ 1 4 16 32)) 0)
        )
      (progn
        ;; Group -2 names the first entity of the definition; entnext ends with its last.
        (setq e (cdr (assoc -2 rec)))
        (while e
          (if (and (= (cdr (assoc 0 (entget e))) "TEXT")
                   (reptext-entity e old new)
              )
            (setq changed (1+ changed))
          )
          (setq e (entnext e))
        )
      )
    )
    (setq rec (tblnext "BLOCK"))
  )
  changed
)

(defun C:REPTEXT (/ *error* old new regular dims blocks attributes ss i e kind changed)
  ;; Local, so the caller's handler is back when the command ends. Whatever went wrong, a note is
  ;; the only trace; the command ends quietly and the script goes on.
  (defun *error* (msg)
    (princ (strcat "\nREPTEXT: " msg))
    (princ)
  )
  ;; Every answer first, whole lines each (getstring with T takes blanks as part of the answer),
  ;; so that the script stays in step whatever the drawing holds.
  (setq old     (getstring T "\nSearch for: ")
        new     (getstring T "\nReplace with: ")
        regular (reptext-yes (getstring T "\nReplace in regular TEXT? [Y/N]: "))
        dims    (reptext-yes (getstring T "\nReplace in DIMENSION texts? [Y/N]: "))
        blocks  (reptext-yes (getstring T "\nReplace in BLOCKS? [Y/N]: "))
  )
  (if blocks
    (setq attributes (reptext-yes (getstring T "\nAlso in the attributes of inserted blocks? [Y/N]: ")))
  )
  ;; The objects to look at, as the script gives them ("ALL" and the empty line that ends the
  ;; selection). Nothing selected gives nil.
  (setq ss (ssget))
  (cond
    ((= old "")
     (princ "\nREPTEXT: no search text given.")
    )
    (T
     (setq changed 0
           i       0
     )
     (if ss
       (while (< i (sslength ss))
         (setq e    (ssname ss i)
               kind (cdr (assoc 0 (entget e)))
         )
         (cond
           ((and regular (= kind "TEXT") (reptext-entity e old new))
            (setq changed (1+ changed))
           )
           ((and dims (= kind "DIMENSION") (reptext-entity e old new))
            (setq changed (1+ changed))
           )
           ((and attributes (= kind "INSERT") (= (cdr (assoc 66 (entget e))) 1))
            (setq changed (+ changed (reptext-attributes e old new)))
           )
         )
         (setq i (1+ i))
       )
     )
     (if blocks
       (setq changed (+ changed (reptext-block-definitions old new)))
     )
     (princ (strcat "\nREPTEXT: " (itoa changed) " text(s) changed."))
    )
  )
  (princ)
)

;; Loading prints nothing.
(princ)
