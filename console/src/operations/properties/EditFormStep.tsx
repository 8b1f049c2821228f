// Edit step: the kit's own edit form for the resource, once its properties are known.
import Typography from '@mui/material/Typography';
import { Suspense } from 'react';
import { Message } from '../../core/i18n/Message';
import { ErrorList } from '../../core/shell/notifications/ErrorList';
import type { KitEditPropertiesComponents, PropertyValues } from '../kitform/types';

export interface EditFormStepProps {
  server: string;
  tag: string;
  kit: KitEditPropertiesComponents | undefined;
  gettingValues: boolean;
  inputValues: PropertyValues;
  originalValues: PropertyValues;
  constraints: Record<string, unknown>;
  setInputValues: (values: PropertyValues) => void;
}

export const GettingInitialValues = () => (
  <Typography id="gettingInitialValues"><Message id="GettingInitialValues" /></Typography>
);

export function EditFormStep({ server, tag, kit, gettingValues, inputValues, originalValues, constraints, setInputValues }: EditFormStepProps) {
  if (gettingValues) return <GettingInitialValues />;
  if (!kit) return <><ErrorList /><Typography id="noResourceError"><Message id="NoResourceError" /></Typography></>;
  const Form = kit.component;
  return (
    <>
      <ErrorList />
      <Suspense fallback={<GettingInitialValues />}>
        <Form
          server={server}
          tag={tag}
          inputValues={inputValues}
          originalValues={originalValues}
          constraints={constraints}
          setInputValues={setInputValues}
        />
      </Suspense>
    </>
  );
}
