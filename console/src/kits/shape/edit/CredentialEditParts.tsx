// The parts a database kit's edit form shares when it changes the database credentials: the edit
// values set once per resource, the switchback row, the user and password rows, and the Important
// alert that says whether the credentials can be changed (only while in service on this server).
import Alert from '@mui/material/Alert';
import AlertTitle from '@mui/material/AlertTitle';
import TextField from '@mui/material/TextField';
import Typography from '@mui/material/Typography';
import { useEffect, type ReactNode } from 'react';
import { Message } from '../../../core/i18n/Message';
import { useAppDispatch, useAppSelector } from '../../../core/store/hooks';
import { isQVSOLO, resourcePropertySelector } from '../../../core/store/qv/qvSelectors';
import { SwitchbackSelector } from '../../../operations/kitform/SwitchbackSelector';
import type { PropertyValues } from '../../../operations/kitform/types';
import { editPropertiesActions } from '../../../operations/properties/editPropertiesSlice';
import { FieldRow } from '../FieldRow';

export type EditedResource = { state?: string; switchback?: string; kit_properties?: Record<string, unknown> } | undefined;

export const credentialsEditable = (state: unknown) => state === 'ISP' || state === 'ISU';

/**
 * The resource's record, and its starting edit values set once per resource as both the original
 * and the input values; `onStart` runs then too (a choice load, say).
 */
export function useCredentialEditStart(
  server: string, tag: string, setInputValues: (values: PropertyValues) => void,
  startOf: (record: EditedResource) => PropertyValues, onStart?: (record: EditedResource) => void,
) {
  const dispatch = useAppDispatch();
  const record = useAppSelector((state) => resourcePropertySelector(state)[server]?.[tag]) as EditedResource;
  useEffect(() => {
    const start = startOf(record);
    dispatch(editPropertiesActions.setEditPropertiesOriginalValues(start));
    setInputValues(start);
    onStart?.(record);
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [server, tag, record === undefined]);
  return { record, editable: credentialsEditable(record?.state) };
}

interface CredentialEditFrameProps {
  /** The element id prefix ("oracleEdit"). */
  idPrefix: string;
  introKey: string;
  inputValues: PropertyValues;
  setInputValues: (values: PropertyValues) => void;
  editable: boolean;
  infoKey: string;
  notInServiceKey: string;
  children: ReactNode;
}

/** The intro line, the switchback row (not on the single-server edition), the kit's rows and the alert. */
export function CredentialEditFrame({ idPrefix, introKey, inputValues, setInputValues, editable, infoKey, notInServiceKey, children }: CredentialEditFrameProps) {
  const solo = useAppSelector(isQVSOLO);
  return (
    <>
      <Typography sx={{ mb: 2 }}><Message id={introKey} /></Typography>
      {!solo && (
        <FieldRow labelKey="SwitchBackType" id={`${idPrefix}_switchback`}>
          <SwitchbackSelector showValues value={String(inputValues.switchback ?? '')} onChange={(switchback) => setInputValues({ ...inputValues, switchback })} />
        </FieldRow>
      )}
      {children}
      <Alert id={editable ? `${idPrefix}Info` : `${idPrefix}NotInService`} severity="warning" sx={{ mt: 2 }}>
        <AlertTitle><Message id="Important" elementId={`${idPrefix}Important`} /></AlertTitle>
        <Message id={editable ? infoKey : notInServiceKey} />
      </Alert>
    </>
  );
}

interface CredentialFieldProps {
  id: string;
  labelKey: string;
  tipKey: string;
  value: string;
  disabled: boolean;
  onChange: (value: string) => void;
  /** A password field: masked, never filled in by the browser. */
  secret?: boolean;
  /** The text under a field that must be entered but is empty. */
  missingText?: string;
}

/** One row of the database user or its password. */
export function CredentialField({ id, labelKey, tipKey, value, disabled, onChange, secret = false, missingText }: CredentialFieldProps) {
  return (
    <FieldRow labelKey={labelKey} tipKey={tipKey} id={id}>
      <TextField
        id={id}
        type={secret ? 'password' : undefined}
        autoComplete={secret ? 'new-password' : 'off'}
        fullWidth
        size="small"
        value={value}
        disabled={disabled}
        error={missingText !== undefined}
        helperText={missingText}
        onChange={(event) => onChange(event.target.value)}
      />
    </FieldRow>
  );
}
