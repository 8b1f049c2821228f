// The listener's required step: configuration file (a list, or typed when the node knows none),
// the listeners and the executable path it defines, and the user who runs them.
import Box from '@mui/material/Box';
import TextField from '@mui/material/TextField';
import Typography from '@mui/material/Typography';
import { useState } from 'react';
import { Message } from '../../core/i18n/Message';
import { useMessageText } from '../../core/i18n/useMessageText';
import { useAppDispatch, useAppSelector, useAppStore } from '../../core/store/hooks';
import {
  createChoicesSelector, createFormChangedSelector, createFormLoadingSelector, createFormServerSelector, createFormValueSelector,
  createValidatingSelector,
} from '../../operations/kitform/accessors';
import { CreateStepButtons } from '../../operations/kitform/CreateStepButtons';
import { updateFormValueAndChoices } from '../../operations/kitform/createFormSlice';
import { scriptPathError } from '../../operations/kitform/fieldRules';
import { useCommittedText } from '../../operations/kitform/useCommittedText';
import { useDependentFieldUpdater } from '../../operations/kitform/useDependentFieldUpdater';
import { FieldRow, ShapeInput, validateStep } from '../shape';
import { loadForConfigFile, loadUser } from './listenerSetUp';
import { requiredParameters, textList } from './listenerRules';
import { LISTENER_SHAPE } from './listenerShape';

type Form = Record<string, unknown>;
const text = (value: unknown) => (typeof value === 'string' ? value : '');

function useReloads() {
  const store = useAppStore();
  const server = useAppSelector(createFormServerSelector);
  const update = useDependentFieldUpdater();
  const [busy, setBusy] = useState(0);
  const run = (formName: string, work: (signal: AbortSignal) => Promise<{ formValue: Form; choices?: Record<string, unknown[]>; error?: unknown }>) => {
    setBusy((count) => count + 1);
    const handle = update(async (signal) => {
      const loaded = await work(signal);
      if (loaded.error !== undefined) {
        // The user is then typed by hand; the failure is still reported.
        store.dispatch(updateFormValueAndChoices({ formValue: loaded.formValue, choices: loaded.choices }));
        throw loaded.error;
      }
      return { formValue: loaded.formValue, choices: loaded.choices ?? {} };
    }, formName);
    void handle.done.finally(() => setBusy((count) => count - 1));
  };
  return {
    busy: busy > 0,
    /** A new configuration file: listeners and path emptied, both lists reloaded, then the user. */
    configFileChanged: (configFile: string) => {
      store.dispatch(updateFormValueAndChoices({
        formValue: { config_file: configFile, listener: [], exe_dir: '', user: '' }, choices: { listener: [], exe_dir: [] },
      }));
      if (scriptPathError(configFile) !== undefined) return;
      run('listener', (signal) => loadForConfigFile(server, configFile, { listener: [], exe_dir: '' }, signal));
    },
    /** A new path: the user emptied and asked again. */
    exeDirChanged: (exeDir: string) => {
      store.dispatch(updateFormValueAndChoices({ formValue: { exe_dir: exeDir, user: '' } }));
      if (exeDir === '' || scriptPathError(exeDir) !== undefined) return;
      run('user', (signal) => loadUser(server, exeDir, signal));
    },
  };
}

function CommittedPath({ id, value, suggestions, disabled, onCommit }: {
  id: string; value: string; suggestions?: unknown[]; disabled: boolean; onCommit: (value: string) => void;
}) {
  const msg = useMessageText();
  const committed = useCommittedText(value, (typed) => onCommit(typed.trim()));
  const broken = value === '' ? undefined : scriptPathError(value);
  return (
    <>
      <TextField
        id={id}
        fullWidth
        size="small"
        autoComplete="off"
        value={committed.value}
        disabled={disabled}
        error={broken !== undefined}
        helperText={broken ? msg(broken.id) : suggestions && suggestions.length === 0 ? msg('NoChoicesError') : undefined}
        onChange={committed.onChange}
        onBlur={committed.onBlur}
        onKeyDown={committed.onKeyDown}
        slotProps={{ htmlInput: { list: suggestions?.length ? `${id}Suggestions` : undefined } }}
      />
      {suggestions && suggestions.length > 0 && (
        <datalist id={`${id}Suggestions`}>{suggestions.map((choice) => <option key={String(choice)} value={String(choice)} />)}</datalist>
      )}
    </>
  );
}

/** The user: typed only when the node could not tell it (and paths are known), else shown as told. */
function UserRow({ listeners, disabled }: { listeners: string[]; disabled: boolean }) {
  const dispatch = useAppDispatch();
  const form = useAppSelector(createFormValueSelector) as Form;
  const paths = useAppSelector(createChoicesSelector).exe_dir ?? [];
  const editable = form.editableUser === true && paths.length > 0;
  return (
    <FieldRow labelKey="Listener_User" tipKey="Listener_Tips_User" tipValues={{ listeners: listeners.join(',') }} id="listener_user">
      {editable ? (
        <TextField
          id="listener_user"
          fullWidth
          size="small"
          autoComplete="off"
          value={text(form.user)}
          disabled={disabled}
          helperText={<Message id="Listener_UserEditable" />}
          onChange={(event) => dispatch(updateFormValueAndChoices({ formValue: { user: event.target.value.trim() } }))}
        />
      ) : (
        <Typography id="listener_user">{text(form.user)}</Typography>
      )}
    </FieldRow>
  );
}

export function ListenerRequiredStep() {
  const dispatch = useAppDispatch();
  const form = useAppSelector(createFormValueSelector) as Form;
  const choices = useAppSelector(createChoicesSelector);
  const loading = useAppSelector(createFormLoadingSelector);
  const validating = useAppSelector(createValidatingSelector);
  const { busy, configFileChanged, exeDirChanged } = useReloads();
  const disabled = loading || validating || busy;
  const files = choices.config_file ?? [];
  const listeners = textList(form.listener);

  return (
    <Box id="listenerRequiredStep">
      <Typography sx={{ fontWeight: 'bold' }}><Message id="Listener_CreateMessage" /></Typography>
      <FieldRow labelKey="Listener_config" tipKey="Listener_Tips_config" id="listener_config_file">
        {files.length > 0 ? (
          <ShapeInput
            field={{ name: 'config_file', kind: 'list', label: 'Listener_config' }}
            id="listener_config_file"
            value={text(form.config_file)}
            choices={files}
            disabled={disabled}
            onChange={(file) => configFileChanged(String(file))}
          />
        ) : (
          <CommittedPath id="listener_config_file" value={text(form.config_file)} disabled={disabled} onCommit={configFileChanged} />
        )}
      </FieldRow>
      <FieldRow labelKey="Listener_listeners" tipKey="Listener_Tips_listeners" id="listener_listener">
        <ShapeInput
          field={{ name: 'listener', kind: 'multi', label: 'Listener_listeners', emptyKey: 'NoChoicesError' }}
          id="listener_listener"
          value={listeners}
          choices={choices.listener}
          loading={loading || busy}
          disabled={disabled || (choices.listener ?? []).length === 0}
          onChange={(chosen) => dispatch(updateFormValueAndChoices({ formValue: { listener: textList(chosen) } }))}
        />
      </FieldRow>
      <FieldRow labelKey="Listener_exe" tipKey="Listener_Tips_exe" id="listener_exe_dir">
        <CommittedPath id="listener_exe_dir" value={text(form.exe_dir)} suggestions={choices.exe_dir} disabled={disabled} onCommit={exeDirChanged} />
      </FieldRow>
      <UserRow listeners={listeners} disabled={disabled} />
    </Box>
  );
}

/** Next: nothing typed and not committed, a file, a listener, a path and a user. */
export function ListenerRequiredActions() {
  const dispatch = useAppDispatch();
  const form = useAppSelector(createFormValueSelector) as Form;
  const server = useAppSelector(createFormServerSelector);
  const changed = useAppSelector(createFormChangedSelector);
  const loading = useAppSelector(createFormLoadingSelector);
  const complete = text(form.config_file) !== '' && textList(form.listener).length > 0 && text(form.exe_dir) !== '' && text(form.user) !== ''
    && scriptPathError(text(form.config_file)) === undefined && scriptPathError(text(form.exe_dir)) === undefined;
  return (
    <CreateStepButtons
      validNext={() => complete && !changed && !loading}
      preNextValidation={() => validateStep(dispatch, LISTENER_SHAPE, server, requiredParameters(form))}
    />
  );
}
