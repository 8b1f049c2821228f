// The fields of a new communication path: servers, addresses, priority, and adding a remote server.
import Box from '@mui/material/Box';
import Button from '@mui/material/Button';
import Grid from '@mui/material/Grid';
import MenuItem from '@mui/material/MenuItem';
import TextField from '@mui/material/TextField';
import Typography from '@mui/material/Typography';
import { useState, type ReactNode } from 'react';
import { Message } from '../../core/i18n/Message';
import { useMessageText } from '../../core/i18n/useMessageText';
import { ErrorList } from '../../core/shell/notifications/ErrorList';
import type { CommPathCreateForm } from '../../core/shell/uiSlice';
import { isValidPriority } from './pairTables';

type FormValue = CommPathCreateForm['formValue'];

export interface CreatePathFormProps {
  form: CommPathCreateForm;
  servers: string[];
  onChange: (change: Partial<FormValue>) => void;
  /** Resolves true when the server was added (the host name row then hides). */
  onAddServer: (hostName: string) => Promise<boolean>;
}

function Field({ label, required, children }: { label: string; required?: boolean; children: ReactNode }) {
  return (
    <>
      <Grid size={4} sx={{ display: 'flex', alignItems: 'center' }}>
        <Message id={label} elementId={`createLabel-${label}`} />
        {required && <Box component="span" sx={{ color: 'error.main', ml: 0.5 }}>*</Box>}
      </Grid>
      {children}
    </>
  );
}

/** A choice named by its field's label (`label`, the label's message key). */
function Choice({ id, label, value, options, error, helper, onChange }: {
  id: string; label: string; value: string; options: string[]; error?: boolean; helper?: ReactNode; onChange: (value: string) => void;
}) {
  return (
    <TextField
      select
      fullWidth
      size="small"
      id={id}
      value={options.includes(value) ? value : ''}
      error={error}
      helperText={helper}
      onChange={(event) => onChange(event.target.value)}
      slotProps={{ select: { labelId: `createLabel-${label}` } }}
    >
      {options.map((option) => <MenuItem key={option} value={option} data-value={option}>{option}</MenuItem>)}
    </TextField>
  );
}

export function CreatePathForm({ form, servers, onChange, onAddServer }: CreatePathFormProps) {
  const msg = useMessageText();
  const [adding, setAdding] = useState(false);
  const [hostName, setHostName] = useState('');
  const value = form.formValue;
  const sameServer = value.localServer !== '' && value.localServer === value.remoteServer;
  const bothChosen = value.localServer !== '' && value.remoteServer !== '';
  const priorityValid = isValidPriority(value.priority);

  return (
    <Box id="createCommPathForm">
      <Typography sx={{ mb: 1 }}><Message id="RequiredFieldMessage" /></Typography>
      <ErrorList />
      <Typography variant="body2" sx={{ mb: 2 }}>
        <Box component="span" sx={{ color: 'error.main', mr: 0.5 }}>*</Box>
        <Message id="ValueIsRequired" elementId="createRequiredMark" />
      </Typography>
      <Grid container columns={12} spacing={2} sx={{ alignItems: 'center' }}>
        <Field label="LocalServer" required>
          <Grid size={5}>
            <Choice id="createLocalServer" label="LocalServer" value={value.localServer} options={servers} error={sameServer} onChange={(localServer) => onChange({ localServer })} />
          </Grid>
          <Grid size={3} />
        </Field>
        <Field label="LocalIPAddress" required>
          <Grid size={5}>
            <Choice id="createLocalIp" label="LocalIPAddress" value={value.localIPAddress} options={form.localAvailableIps} onChange={(localIPAddress) => onChange({ localIPAddress })} />
          </Grid>
          <Grid size={3} />
        </Field>
        <Field label="RemoteServer" required>
          <Grid size={5}>
            <Choice
              id="createRemoteServer"
              label="RemoteServer"
              value={value.remoteServer}
              options={form.remoteServerList}
              error={sameServer}
              helper={sameServer ? msg('ValidServersErrorMessage') : undefined}
              onChange={(remoteServer) => onChange({ remoteServer })}
            />
          </Grid>
          <Grid size={3}>
            <Button id="addServerToggle" variant="outlined" onClick={() => setAdding(!adding)}><Message id="AddServer" elementId="addServerToggleText" /></Button>
          </Grid>
        </Field>
        {adding && (
          <Field label="AddServer">
            <Grid size={5}>
              <TextField id="addServerHostName" fullWidth size="small" placeholder={msg('HostName')} value={hostName} onChange={(event) => setHostName(event.target.value.trim())} />
            </Grid>
            <Grid size={3}>
              <Button
                id="addServerConfirm"
                variant="contained"
                disabled={hostName === ''}
                onClick={() => {
                  void onAddServer(hostName).then((added) => {
                    if (added) {
                      setAdding(false);
                      setHostName('');
                    }
                  });
                }}
              >
                <Message id="Confirm" elementId="addServerConfirmText" />
              </Button>
            </Grid>
          </Field>
        )}
        <Field label="RemoteIPAddress" required>
          <Grid size={5}>
            <Choice id="createRemoteIp" label="RemoteIPAddress" value={value.remoteIPAddress} options={form.remoteAvailableIps} onChange={(remoteIPAddress) => onChange({ remoteIPAddress })} />
          </Grid>
          <Grid size={3} />
        </Field>
        <Field label="Priority">
          <Grid size={5}>
            <TextField
              id="createPriority"
              slotProps={{ htmlInput: { 'aria-labelledby': 'createLabel-Priority' } }}
              fullWidth
              size="small"
              value={value.priority}
              disabled={!bothChosen}
              error={bothChosen && !priorityValid}
              helperText={bothChosen && !priorityValid ? msg('ValidPriorityHelperMessage') : undefined}
              onChange={(event) => onChange({ priority: event.target.value })}
              sx={!bothChosen ? { bgcolor: 'rgba(211, 211, 211, 0.32)', '& *': { cursor: 'not-allowed' } } : undefined}
            />
          </Grid>
          <Grid size={3} />
        </Field>
      </Grid>
    </Box>
  );
}

/** Both servers, both addresses and a valid priority, and two different servers. */
export function isFormComplete(value: FormValue): boolean {
  return value.localServer !== '' && value.remoteServer !== '' && value.localServer !== value.remoteServer
    && value.localIPAddress !== '' && value.remoteIPAddress !== '' && isValidPriority(value.priority);
}
