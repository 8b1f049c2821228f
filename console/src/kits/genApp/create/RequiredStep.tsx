// Required settings of a generic application: the four scripts. A committed restore script fills
// the other scripts that are still empty with the node's defaults.
import Box from '@mui/material/Box';
import TextField from '@mui/material/TextField';
import Typography from '@mui/material/Typography';
import { useEffect, useRef, useState } from 'react';
import { Message } from '../../../core/i18n/Message';
import { useMessageText } from '../../../core/i18n/useMessageText';
import { useAppDispatch, useAppSelector, useAppStore } from '../../../core/store/hooks';
import {
  createFormChangedSelector, createFormServerSelector, createFormValueSelector, createValidatingSelector,
} from '../../../operations/kitform/accessors';
import { CreateStepButtons } from '../../../operations/kitform/CreateStepButtons';
import { updateFormValueAndChoices } from '../../../operations/kitform/createFormSlice';
import { isScriptPath } from '../../../operations/kitform/fieldRules';
import { getTemplateDefault } from '../../../operations/kitform/templateCalls';
import { useCommittedText } from '../../../operations/kitform/useCommittedText';
import { useDependentFieldUpdater } from '../../../operations/kitform/useDependentFieldUpdater';
import { FieldRow } from '../../shape/FieldRow';
import { useCreateRefusal } from '../../shape/create/useCreateRefusal';
import { FOLLOWERS, GEN_APP_ID, SCRIPT_TYPES, pathFieldError, requiredStepValid, requiredValidationParameters, type ScriptType } from '../genAppRules';
import { validateCreateStep } from './validateStep';

const LABELS: Record<ScriptType, { label: string; tip: string }> = {
  restore: { label: 'GenApp_RestoreScript', tip: 'GenApp_Tips_RestoreScript' },
  remove: { label: 'GenApp_RemoveScript', tip: 'GenApp_Tips_RemoveScript' },
  quickCheck: { label: 'GenApp_QuickCheckScript', tip: 'GenApp_Tips_QuickCheckScript' },
  recover: { label: 'GenApp_LocalRecoveryScript', tip: 'GenApp_Tips_LocalRecoveryScript' },
};

const text = (value: unknown) => (typeof value === 'string' ? value : '');

export function RequiredStep() {
  const dispatch = useAppDispatch();
  const store = useAppStore();
  const msg = useMessageText();
  const form = useAppSelector(createFormValueSelector);
  const validating = useAppSelector(createValidatingSelector);
  const update = useDependentFieldUpdater();
  const server = useAppSelector(createFormServerSelector);
  const [busy, setBusy] = useState<Record<string, number>>({});
  const [recoverDisabled, setRecoverDisabled] = useState(false);
  const [typingRestore, setTypingRestore] = useState(false);
  const setField = (name: string, value: string) => dispatch(updateFormValueAndChoices({ formValue: { [name]: value } }));

  const restore = useCommittedText(text(form.restore), (value) => setField('restore', value));
  const quickCheck = useCommittedText(text(form.quickCheck), (value) => setField('quickCheck', value));

  // Each change of the committed restore path (not the first display) refreshes the empty followers.
  const shownRestore = useRef(text(form.restore));
  useEffect(() => {
    const committed = text(form.restore);
    if (committed === shownRestore.current) return;
    shownRestore.current = committed;
    const current = createFormValueSelector(store.getState()) as Record<string, unknown>;
    for (const field of FOLLOWERS) {
      if (!isScriptPath(committed) || text(current[field]) !== '') {
        if (field === 'recover') setRecoverDisabled(false);
        continue;
      }
      setBusy((counts) => ({ ...counts, [field]: (counts[field] ?? 0) + 1 }));
      const handle = update(async (signal) => {
        const value = await getTemplateDefault('create', GEN_APP_ID, field, server, { restore: committed }, signal);
        return { formValue: { [field]: text(value) } };
      }, field);
      void handle.done.then((outcome) => {
        setBusy((counts) => ({ ...counts, [field]: Math.max(0, (counts[field] ?? 0) - 1) }));
        if (field !== 'recover') return;
        const result = outcome as { meta?: { requestStatus?: string; aborted?: boolean } };
        if (result.meta?.requestStatus === 'fulfilled') setRecoverDisabled(false);
        else if (!result.meta?.aborted) setRecoverDisabled(true);
      });
    }
  }, [form.restore, server, store, update]);

  const refusal = useCreateRefusal();
  const field = (name: ScriptType, props: { value: string; onChange: (e: { target: { value: string } }) => void; onBlur?: () => void; onKeyDown?: (e: React.KeyboardEvent) => void }) => {
    const value = props.value;
    const error = pathFieldError(value);
    const waitingOnRestore = name !== 'restore' && typingRestore && text(form[name]) === '';
    const disabledRecover = name === 'recover' && recoverDisabled;
    return (
      <FieldRow key={name} labelKey={LABELS[name].label} tipKey={LABELS[name].tip} id={`genApp_${name}`}>
        <TextField
          id={`genApp_${name}`}
          fullWidth
          size="small"
          {...props}
          disabled={validating || (busy[name] ?? 0) > 0 || waitingOnRestore || disabledRecover}
          error={Boolean(error) || refusal(name) !== undefined}
          helperText={disabledRecover ? msg('GenApp_LocalRecoveryDisabledInput') : error ? msg(error.id) : refusal(name)}
        />
      </FieldRow>
    );
  };

  return (
    <Box id="genAppRequiredStep">
      <Typography sx={{ fontWeight: 'bold' }}><Message id="GenApp_CreateMessage" /></Typography>
      <Typography sx={{ mb: 1 }}><Message id="GenApp_CreateSubMessage" /></Typography>
      {field('restore', {
        ...restore,
        onChange: (event) => {
          restore.onChange(event);
          setTypingRestore(event.target.value !== text(form.restore));
        },
        onBlur: () => {
          restore.onBlur();
          setTypingRestore(false);
        },
        onKeyDown: (event) => {
          restore.onKeyDown(event);
          if (event.key === 'Enter') setTypingRestore(false);
        },
      })}
      {field('remove', { value: text(form.remove), onChange: (event) => setField('remove', event.target.value) })}
      {field('quickCheck', quickCheck)}
      {field('recover', { value: text(form.recover), onChange: (event) => setField('recover', event.target.value) })}
    </Box>
  );
}

export function RequiredActions() {
  const dispatch = useAppDispatch();
  const form = useAppSelector(createFormValueSelector);
  const formChanged = useAppSelector(createFormChangedSelector);
  const server = useAppSelector(createFormServerSelector);
  const refusal = useCreateRefusal();
  const refused = SCRIPT_TYPES.some((name) => refusal(name) !== undefined);
  return (
    <CreateStepButtons
      validNext={() => requiredStepValid(form) && !formChanged && !refused}
      preNextValidation={() => validateCreateStep(dispatch, server, requiredValidationParameters(server, form))}
    />
  );
}
